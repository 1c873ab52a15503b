/*
 * Runs the real game module inside the level screen and checks the display around it: counters,
 * goals, booster buttons, extra moves and background. One group of tests covers the start, where a
 * caller waits until the module is loaded. The other opens a level, feeds changes to the module's
 * model as JSON and taps buttons, then reads the visible elements and the session's regime. The
 * module must be loaded and given a player before a level is opened.
 */
#include "LevelScreenTest.h"
#include "gamePlatform/Assets.h"
#include "gamePlatform/display/ui/view/UIButtonEvent.h"
#include "gamePrototype/GameSceneEvent.h"
#include "gamePrototype/ProjectRoot.h"
#include "gamePrototype/balance/LevelFile.h"
#include "gamePrototype/display/ModuleDisplay.h"
#include "gamePrototype/modules/level_gui/LevelGuiConfig.h"
#include "gamePrototype/modules/level_gui/LevelGuiEvent.h"
#include "gamePrototype/modules/main/model/Session.h"
#include "runtime/base/Json.h"
#include "support/EventCounter.h"

namespace vavar {
namespace {

using namespace match3;

class Startup : public LevelScreenTest {
protected:
    // The callback appends its mark to called, so that string records which callers were served,
    // in what order and how often. The fixture is passed along as the callback's owner.
    Callback<> note(char mark) {
        return {this, [this, mark] { called += mark; }};
    }

    // Returns void because ASSERT_TRUE can be used in no other kind of function.
    void awaitModule() {
        ASSERT_TRUE(ui.stage.runUntil([this] { return root.isLoaded(); }));
    }

    StartupManager& startup = StartupManager::inst();
    ProjectRoot& root = ProjectRoot::inst();
    std::string called;
};

TEST_F(Startup, OnlyTheLatestCallerWaitsForTheModule) {
    EventCounter started(&startup, Event::COMPLETE);
    startup.Init();
    EXPECT_EQ(started.take(), 1);

    startup.canStartLevel(note('a'));
    // Replaces the first caller, so 'a' must never be heard of again.
    startup.canStartLevel(note('b'));
    EXPECT_EQ(called, "");
    awaitModule();
    EXPECT_EQ(called, "b");

    startup.canStartLevel(note('c'));
    // Reports the load a second time: 'c' must have been served once and 'b' must not be served
    // again.
    root.loaded();
    EXPECT_EQ(called, "bc");
}

TEST_F(Startup, NoOrderOfCallsLeavesALevelWaiting) {
    startup.unload();
    startup.Init();
    // Cuts off whoever listens for the load, so the module finishes unnoticed. A later
    // canStartLevel() has to find that out for itself and not wait for an event that has already
    // passed.
    root.removeEventListeners();
    awaitModule();
    startup.restore();
    startup.canStartLevel(note('a'));
    EXPECT_EQ(called, "a");

    root.removeEventListeners();
    // Unloading twice in a row must be harmless, and the caller that follows has to be served by a
    // fresh load.
    startup.unload();
    startup.unload();
    startup.canStartLevel(note('b'));
    awaitModule();
    EXPECT_EQ(called, "ab");
}

// Keeps the module's view of the player in a map, apart from the stock that setStock() changes.
// "12" can be used twice and "11" is locked.
class Player final : public IModulePlayer {
public:
    // An ident not in the map, such as "13", is added with default values by operator[].
    Booster booster(std::string_view ident) override { return boosters[std::string(ident)]; }
    void setBoosterCount(std::string_view ident, int num) override { boosters[std::string(ident)].num = num; }
    void saveUser() override {}
    std::optional<int> attempts(std::string_view /*levelIdent*/) override { return 0; }

    std::map<std::string, Booster> boosters{{"12", {.num = 2}}, {"11", {.isLocked = true}}};
};

class Hud : public Startup {
protected:
    // The module has to be loaded before it receives its player, and the container has to be
    // visible because shown() skips everything under a hidden parent.
    Hud() {
        startup.Init();
        awaitModule();
        root.setSystemController(player);
        GameContainer::current().setVisible(true);
    }

    /// A level with the goals 40 of colour 3 and 2 nuts.
    void open(int moves = 30, int background = 0) {
        // The file is named .xml but holds JSON. A stock level is adjusted instead of writing out
        // a whole one.
        Value level = *parseJson(*ui.files.package().read("/data/levels/001.xml"));
        level.set("move", moves);
        level.set("background", background);
        // Tasks are keyed from 0 here, whereas updates to the model count from 1: "1" is the
        // colour 3 goal and "2" the nuts.
        level.at("tasks").set("0", json(R"({"type": "monster", "id": 3, "count": 40})"));
        level.at("tasks").set("1", json(R"({"type": "Nut", "id": 1, "count": 2})"));
        root.openLevel("1", *LevelFile::read("001.xml", level));
    }

    // Waits for the session to accept input and for the background to arrive, so that a test may
    // tap at once.
    void play(int moves = 30) {
        open(moves);
        ASSERT_TRUE(ui.stage.runUntil([this] { return root.session()->enabled && shown("levelBackground"); }));
    }

    void update(std::string_view data) {
        root.module(Modules::LEVEL_GUI)->config<LevelGuiConfig>().model.updateData(json(data));
    }

    void press(std::string_view booster) { ui.stage.tap(button(booster)); }
    // Null while the button is not visible, which is how the tests see that "14" is not on offer.
    static BoosterButton* button(std::string_view booster) {
        return shown<BoosterButton>(fmt::format("usePerk:{}", booster));
    }

    Ref<Player> player = make<Player>();
};

TEST_F(Hud, CountsMovesScoreAndGoalsInBothOrientations) {
    play();
    EXPECT_EQ(textOf("tfMoves"), "30");
    EXPECT_TRUE(shown("Target3", shown("goal3")) && !shown("Target1", shown("goal3")));
    EXPECT_TRUE(shown("TargetNut", shown("goalNut")));

    update(R"({"moves": 29, "scoreCurrent": 120, "task": {"1": {"current": 12}, "2": {"current": 2}}})");
    // Moves and score are left out here and must keep the values of the first update. The nuts,
    // complete at 2, go on to 3; counter2 must still be at y 2 after both updates and both
    // layouts, so no offset may add up.
    update(R"({"task": {"2": {"current": 3}}})");
    for (const Size window : {Size{540, 960}, Size{960, 540}}) {
        ui.stage.resize(window);
        EXPECT_EQ(textOf("tfMoves"), "29");
        EXPECT_EQ(textOf("tfScore"), "120");
        EXPECT_EQ(textOf("counter", shown("goal3")), "12/40");
        EXPECT_FALSE(shown("success", shown("goal3")));
        EXPECT_EQ(textOf("counter2", shown("goalNut")), "3/2");
        EXPECT_EQ(shown("counter2", shown("goalNut"))->y(), 2);
        EXPECT_TRUE(shown("success", shown("goalNut")) && !shown("counter", shown("goalNut")));
    }
    // The module's own goal container must agree with what the frame shows.
    EXPECT_EQ(textOf("counter", ModuleDisplay::current()->getTargetsContainerGUI()), "12/40");
}

TEST_F(Hud, AGoalJumpsWhenAPieceLandsOnIt) {
    play();
    root.dispatchEvent(LevelGuiEvent(LevelGuiEvent::BUMP_TASK, {.taskType = TasksType::MONSTER, .taskId = 3}));
    // The jump is immediate and touches the matching goal alone; it has died away 0.25 later.
    EXPECT_EQ(shown("Target3")->scale(), 1.5);
    EXPECT_EQ(shown("TargetNut")->scale(), 1);
    ui.stage.run(0.25);
    EXPECT_EQ(shown("Target3")->scale(), 1);
}

TEST_F(Hud, APressSelectsSellsOrDoesNothing) {
    play();
    EventCounter sales(&root, GameSceneEvent::BUY_BOOSTER);
    // "11" is locked and does nothing, "13" is not owned and is offered for sale, and "12" is
    // owned and gets selected.
    press("11");
    EXPECT_EQ(sales.take(), 0);
    press("13");
    EXPECT_EQ(sales.take(), 1);

    press("12");
    EXPECT_EQ(root.session()->regime, Regime::REMOVE_ITEM);
    // While a booster is selected the others carry a filter and the selected one does not.
    EXPECT_TRUE(button("13")->filter() && !button("12")->filter());

    // Disabling lifts the filter although "12" is still selected, and enabling brings it back.
    update(R"({"enabled": false})");
    EXPECT_FALSE(button("13")->filter());
    update(R"({"enabled": true})");
    EXPECT_TRUE(button("13")->filter());
    update(R"({"enabled": false})");
    press("13");
    EXPECT_EQ(sales.take(), 0);
}

TEST_F(Hud, TheSceneryAndTheCloseActionPutABoosterBack) {
    play();
    press("12");
    ui.stage.touch(TouchPhase::began, {270, 170});
    // The touch alone changes nothing; the booster is put back when it is released.
    EXPECT_EQ(root.session()->regime, Regime::REMOVE_ITEM);
    ui.stage.touch(TouchPhase::ended, {270, 170});
    EXPECT_EQ(root.session()->regime, Regime::NONE);
    EXPECT_FALSE(button("13")->filter());

    EventCounter menuToggles(&ui.stage.stage(), "closeButtonClick");
    press("12");
    application->dispatchEvent(UIButtonEvent("game:close"));
    EXPECT_EQ(root.session()->regime, Regime::NONE);
    // The close action does both things at once: it cancels the booster and still toggles the
    // menu.
    EXPECT_EQ(menuToggles.take(), 1);
}

TEST_F(Hud, ExtraMovesAreOfferedOnceAsTheMovesRunLow) {
    struct Case {
        int startingMoves;
        std::vector<std::pair<const char*, bool>> updates;
    };
    // Six moves are too many and five bring the offer, which stays down to 0. A rise from 0 back
    // to 5 ends it, and it does not return at 4. A super level withdraws it, and a level that
    // starts with 5 moves never gets it.
    const Case cases[]{
        {30,
         {{R"({"moves": 6})", false},
          {R"({"moves": 5})", true},
          {R"({"moves": 0})", true},
          {R"({"moves": 5})", false},
          {R"({"moves": 4})", false}}},
        {30, {{R"({"moves": 5})", true}, {R"({"isSuper": true})", false}}},
        {5, {{"{}", false}, {R"({"moves": 4})", false}}},
    };
    for (const auto& [startingMoves, updates] : cases) {
        // Opens a new level, so an offer used up in the previous case must be available again.
        play(startingMoves);
        for (const auto& [data, offered] : updates) {
            update(data);
            EXPECT_EQ(button("14") != nullptr, offered) << startingMoves << data;
        }
    }
}

TEST_F(Hud, TheExtraMovesLandInTheirPlaceEvenIfTheScreenTurns) {
    play();
    update(R"({"moves": 5})");
    // Stops while the button is still on its way, so the turn has to redirect a running movement.
    ui.stage.run(0.3);
    EXPECT_NE(button("14")->y(), 0);
    ui.stage.resize({960, 540});
    ui.stage.run(0.8);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // Wide screens stack the buttons, upright ones put them side by side.
    EXPECT_EQ(button("14")->position(), (button("13")->position() + Point{0, 125}));
    ui.stage.resize({540, 960});
    ui.stage.runFrames();
    EXPECT_EQ(button("14")->position(), (button("13")->position() + Point{126, 0}));
}

TEST_F(Hud, TheBackgroundCoversEveryScreen) {
    play();
    for (const Size window : {Size{540, 960}, Size{2000, 683}, Size{800, 683}}) {
        ui.stage.resize(window);
        const Rectangle picture = Simulator::windowBounds(shown("levelBackground"));
        // 540 x 960 gives 960 * 1024 / 683 = 1439, wider than the window. 2000 x 683 gives 1024,
        // so the window's 2000 wins. The picture is square, centred across and starts at the top,
        // so the surplus hangs over the sides and the bottom.
        EXPECT_NEAR(picture.width, std::max(window.height * 1024 / 683, window.width), 3);
        EXPECT_NEAR(picture.height, picture.width, 0.01);
        EXPECT_NEAR(picture.center().x, window.width / 2, 1);
        EXPECT_NEAR(picture.y, 0, 0.5);
    }
}

TEST_F(Hud, ALateBackgroundIsDroppedUnlessTheNextLevelWantsIt) {
    // Replaced before its picture can arrive. Background n uses texture n + 1, so this one would
    // load "6" and the next two share "3".
    open(30, 5);
    open(30, 2);
    open(30, 2);
    ASSERT_TRUE(ui.stage.runUntil([] { return shown("levelBackground"); }));
    // Leaves time for the unwanted picture to turn up and be dropped.
    ui.stage.run(1);
    EXPECT_EQ(shown<Image>("levelBackground")->texture(), vavar::Assets::getTexture("3"));
    EXPECT_FALSE(vavar::Assets::getTexture("6"));

    root.closeLevel();
    EXPECT_FALSE(vavar::Assets::getTexture("3"));
}

TEST_F(Hud, ClosingALevelLeavesNothingBehind) {
    const auto playAndClose = [this] {
        play();
        press("12");
        update(R"({"moves": 5})");
        root.closeLevel();
        ui.stage.run(1);
        return Object::liveCount();
    };
    // The second round is compared with the first and not with the start, so objects that are
    // created once and then kept do not count as left behind.
    const std::size_t afterFirst = playAndClose();
    EXPECT_EQ(playAndClose(), afterFirst);
    EXPECT_FALSE(button("12") || shown("goal3"));
}

} // namespace
} // namespace vavar
