/*
 * Checks the frame around the playing field and the line drawn across the screen when a level
 * ends. The frame tests resize the simulated window or change variables and then measure which
 * parts are visible and where they lie. The end line tests show a whole game component and advance
 * it frame by frame. Both work on the application that the base fixture sets up afresh for each
 * test.
 */
#include "LevelScreenTest.h"
#include "common/assets/AssetManager.h"
#include "gamePlatform/display/gfx/GamePrototypeBackground.h"
#include "gamePlatform/display/gfx/GamePrototypeComponent.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/display/windows/base/MessageDialog.h"
#include "gamePlatform/managers/ComponentManager.h"
#include "gamePlatform/ui/UIController.h"
#include "support/EventCounter.h"

namespace vavar {
namespace {

using Frame = LevelScreenTest;

TEST_F(Frame, FillsEveryScreenAndKeepsTheFieldClear) {
    struct Case {
        Size screen;
        Size frame;
        double column;
    };
    // Frame sizes are in the frame's own units and keep the window's proportions: 650 * 1024 / 576
    // = 1155.6. In the wide cases 650 remains between two equal columns: (1155.6 - 650) / 2 =
    // 252.8 and (1024 - 650) / 2 = 187.
    const Case cases[]{
        {{576, 1024}, {650, 1155.6}, 0},
        {{768, 1024}, {685.1, 913.5}, 0},
        {{1024, 576}, {1155.6, 650}, 252.8},
        {{1024, 768}, {1024, 768}, 187},
    };
    GameContainer& frame = GameContainer::current();
    EXPECT_FALSE(frame.visible());
    // The frame starts hidden, and shown() finds nothing inside a hidden parent.
    frame.setVisible(true);
    DisplayObject* area = frame.gamePlaceholder();

    for (const auto& [screen, size, column] : cases) {
        SCOPED_TRACE(fmt::format("{} x {}", screen.width, screen.height));
        ui.stage.resize(screen);
        ui.stage.runFrames();
        EXPECT_NEAR(frame.width(), size.width, 0.1);
        EXPECT_NEAR(frame.height(), size.height, 0.1);
        // Looked up in the upright cases too, so the left column must stay visible there with a
        // width of 0.
        EXPECT_NEAR(shown("left")->width(), column, 0.1);
        // Window coordinates this time: whatever the frame's scale, the field must reach the right
        // and bottom edges of the screen.
        EXPECT_NEAR(Simulator::windowBounds(area).right(), screen.width, 0.5);
        EXPECT_NEAR(Simulator::windowBounds(area).bottom(), screen.height, 0.5);
        EXPECT_EQ(shown("topButtons") != nullptr, column == 0);
        EXPECT_EQ(shown("leftButtons") != nullptr, column > 0);
    }
}

TEST_F(Frame, AnnouncesOnlyRealChangesOfSize) {
    EventCounter resizes(GameContainer::current().gamePlaceholder(), Event::RESIZE);
    // Asks for a new layout while the window is unchanged, so listeners must hear nothing.
    GameContainer::current().needResize();
    EXPECT_EQ(resizes.take(), 0);
    ui.stage.resize({960, 540});
    EXPECT_EQ(resizes.take(), 1);
}

TEST_F(Frame, GoalPointsLieAlongTheRowOrTheColumn) {
    const GameContainer& frame = GameContainer::current();
    const Point upright = frame.getTargetsLocalToGlobal({10, 30});
    // An upright frame swaps the coordinates, so {10, 30} becomes {30, 10} in the upright
    // container. The wide frame below takes the point as it is.
    EXPECT_EQ(upright, frame.targetsVer()->localToGlobal({30, 10}));

    ui.stage.resize({960, 540});
    const Point wide = frame.getTargetsLocalToGlobal({10, 30});
    EXPECT_EQ(wide, frame.targetsHor()->localToGlobal({10, 30}));
    EXPECT_LT(frame.getStarLocalToGlobal().y, wide.y);
}

TEST_F(Frame, StarDisplaysSurviveBeingSwappedOut) {
    GameContainer& frame = GameContainer::current();
    frame.setVisible(true);
    frame.setProgres(2);
    frame.setProgres(0);
    EXPECT_FALSE(shown("F_progres2"));

    // The score changes while display 2 is swapped out; it must show 4200 once it returns, and not
    // the value it had when it left.
    setVariable("gameScores", 4200);
    frame.setProgres(2);
    EXPECT_FALSE(shown("F_progres0"));
    EXPECT_EQ(textOf("tfScore", shown("F_progres2")), "4200");
}

TEST_F(Frame, TheDeveloperKeyHidesAndRestoresTheColumns) {
    GameContainer::current().setVisible(true);
    // The key without its modifiers must change nothing.
    ui.stage.pressKey('H');
    EXPECT_TRUE(shown("left"));
    ui.stage.pressKey('H', {.ctrl = true, .shift = true});
    EXPECT_FALSE(shown("left") || shown("right"));
    ui.stage.pressKey('H', {.ctrl = true, .shift = true});
    EXPECT_TRUE(shown("left") && shown("right"));
}

class EndLine : public LevelScreenTest {
protected:
    static GamePrototypeComponent* showScreen() {
        Application::components()->add(ComponentInfo::of<GamePrototypeComponent>("gamePrototype"));
        return as<GamePrototypeComponent>(Application::components()->show("gamePrototype", {}));
    }

    // Initialised after the base constructor has run, which showScreen() needs because it
    // registers and shows the component on the finished application.
    GamePrototypeComponent* screen = showScreen();
};

TEST_F(EndLine, UnrollsAndThenShowsItsWords) {
    screen->showEndGame("good");
    ASSERT_TRUE(shown("endLineWin"));
    const double full = UIController::inst().screenWidth();

    // Nine frames in, the line is half as wide as the screen and the words are still transparent.
    // Another 27 frames, 36 in all, complete both.
    ui.stage.runFrames(9);
    EXPECT_NEAR(shown("imgLine")->width(), full / 2, 1);
    EXPECT_EQ(shown("tfLabel")->alpha(), 0);
    ui.stage.runFrames(9 + 18);
    EXPECT_NEAR(shown("imgLine")->width(), full, 1);
    EXPECT_EQ(shown("tfLabel")->alpha(), 1);

    screen->hideEndGame();
    EXPECT_FALSE(shown("imgLine"));
}

TEST_F(EndLine, EveryLossDrawsOneLosingLineAndClosesTheQuestion) {
    CustomizationController::registerDialog<MessageDialog>(DialogBindings::MESSAGE_DIALOG);
    // An empty status still counts as a loss and draws the line, but its label stays transparent.
    for (const std::string_view status : {"bad_goal_fail", ""}) {
        DialogManager::open(DialogBindings::MESSAGE_DIALOG, false, "Quit?");
        ui.stage.runFrames(3);
        // On the second pass the line of the first is still there. It has to be replaced and not
        // added to, since a single hideEndGame() must leave no children at the end.
        screen->showEndGame(status);
        ui.stage.run(1);
        EXPECT_TRUE(shown("endLineLose"));
        EXPECT_EQ(shown("tfLabel")->alpha(), status.empty() ? 0 : 1);
        EXPECT_TRUE(DialogManager::isEmpty());
    }
    screen->hideEndGame();
    EXPECT_EQ(screen->numChildren(), 0);
}

TEST_F(Frame, ANamedBackgroundReportsEvenWhenItIsMissing) {
    AssetManager::current().setContext(AssetManagerContext::WEB);
    struct Case {
        const char* ident;
        int reports;
        int pictures;
    };
    // An empty ident means no background, so nothing is reported. A name without a picture still
    // reports, which keeps a listener from waiting for ever.
    for (const auto& [ident, reports, pictures] : {Case{"", 0, 0}, Case{"2", 1, 1}, Case{"nowhere", 1, 0}}) {
        const auto background = make<GamePrototypeBackground>(ident);
        EventCounter ready(background, GamePrototypeBackground::FILL_COLOR_READY);
        background->init();
        // The second call must not lead to a second report or a second picture.
        background->init();
        ui.stage.runFrames(3);
        EXPECT_EQ(ready.take(), reports) << ident;
        EXPECT_EQ(background->numChildren(), pictures) << ident;
        background->dispose();
    }
}

} // namespace
} // namespace vavar
