/*
 * Follows screens and their controllers through showing, hiding and destroying, and checks how the
 * start screen background fits itself to the window. The screen and controller types write each
 * step to a shared story, which told() hands over and empties, so each check sees only what
 * happened since the last one. Hidden screens are taken from the component manager by the
 * fixture's listener, which adds its own line to the story.
 */
#include "ShellTest.h"

#include "gamePlatform/controllers/core/ComponentController.h"
#include "gamePlatform/display/screen/StartScreenBackground.h"
#include "runtime/display/TexturePage.h"

namespace vavar {
namespace {

using testing::ElementsAre;

// Kept outside the fixture because the component manager creates the screens and controllers,
// which have no link to the test.
std::vector<std::string> story;

struct Screen : AbstractComponent {
    Screen(const ComponentInfo& info, const ComponentControllerInfo& args) : AbstractComponent(info, args) {}
    void initialize() override { story.push_back("initialize " + name()); }
};

struct Controller : ComponentController {
    using ComponentController::ComponentController;
    void construct() override { story.push_back("construct " + args().ident); }
    void destruct() override { story.push_back("destruct " + args().ident); }
};

class Screens : public ShellTest {
protected:
    Screens() {
        // The story outlives a single test, so each one has to start by emptying it.
        story.clear();
        components().add(ComponentInfo::of<Screen, Controller>("map"));
        components().add(ComponentInfo::of<Screen>("overlay"));
        components().addEventListener(ComponentManagerEvent::COMPONENT_HIDE, {this, &Screens::onHide});
    }

    void onHide(ComponentManagerEvent& event) {
        // The listener takes the hidden screen over from the manager, and that must succeed for
        // every hide event.
        EXPECT_TRUE(components().take(event.name));
        story.push_back("hide " + event.name);
    }

    static std::vector<std::string> told() { return std::exchange(story, {}); }
};

TEST_F(Screens, AControllerStartsAFrameLateAndFollowsItsScreenUntilThatIsDestroyed) {
    const Weak<AbstractComponent> map = components().show("map", {.ident = "first"});
    const Weak<ComponentController> controller = map->controller();
    EXPECT_THAT(told(), ElementsAre("initialize map"));
    // The controller is constructed only when a frame has run, one step after its screen was
    // initialized.
    ui.stage.runFrames(1);
    EXPECT_THAT(told(), ElementsAre("construct first"));

    components().hide("map");
    // Showing the hidden screen again reuses the same object. Its controller keeps the ident
    // "first" and is constructed within the call, with no frame in between.
    EXPECT_EQ(components().show("map", {.ident = "second"}), map.get());
    EXPECT_THAT(told(), ElementsAre("destruct first", "hide map", "initialize map", "construct first"));

    components().destroy("map");
    EXPECT_THAT(told(), ElementsAre("destruct first", "hide map"));
    EXPECT_FALSE(map);
    EXPECT_FALSE(controller);
}

TEST_F(Screens, OneDestroyedInItsFirstFrameIsNeverConstructed) {
    components().show("map", {});
    components().destroy("map");
    // Two frames are more than a late start needs, so a construct still pending would turn up in
    // the story.
    ui.stage.runFrames(2);
    EXPECT_THAT(told(), ElementsAre("initialize map", "hide map"));
}

TEST_F(Screens, ShowingAgainRaisesAndThawsOnlyThatScreen) {
    const AbstractComponent* map = components().show("map", {});
    const AbstractComponent* overlay = components().show("overlay", {});
    // Freezing hides both screens; showing the map again brings back the map alone and lifts it
    // above the overlay.
    components().freeze(true);
    components().show("map", {});
    EXPECT_EQ(components().last(), map);
    EXPECT_GT(components().getIndex("map"), components().getIndex("overlay"));
    EXPECT_TRUE(map->visible());
    EXPECT_FALSE(overlay->visible());
    EXPECT_FALSE(components().show("unknown", {}));
}

TEST_F(Screens, TheSplashCoversTheScreenWithItsLogoInTheCornerAndMakesEachPictureWhenFirstShown) {
    std::vector<std::string> made;
    // Each call returns a maker that notes its name when it runs, so the list tells when a picture
    // is really made and how often.
    const auto picture = [&made](const std::string& name, int width, int height, Color color) {
        return [&made, name, width, height, color] {
            made.push_back(name);
            return solidTexture(width, height, color);
        };
    };
    const auto splash = make<StartScreenBackground>(picture("portrait", 8, 16, 0xff0000),
                                                    picture("landscape", 800, 800, 0x00ff00), solidTexture(100, 50));
    splash->initializeNative(ui.stage.host().nativeStage());
    EXPECT_THAT(ui.stage.colorAt(639, 0), isColor(0xff0000));
    EXPECT_THAT(made, ElementsAre("portrait"));

    // Moving from the native stage to the tooltip layer must not make the portrait picture again.
    splash->initializeVellum(*Application::TOOLTIP_LAYER());
    ui.stage.resize({1024, 768});
    EXPECT_THAT(ui.stage.colorAt(1023, 0), isColor(0x00ff00));
    // The 100 by 50 logo is scaled by 1.28 to 128 by 64. It ends 26 short of the right edge (1024
    // - 870 - 128) and of the bottom edge (768 - 678 - 64).
    EXPECT_EQ(Application::TOOLTIP_LAYER()->children().back()->bounds(), (Rectangle{870, 678, 128, 64}));
    ui.stage.resize({640, 960});
    EXPECT_THAT(ui.stage.colorAt(639, 0), isColor(0xff0000));
    EXPECT_THAT(made, ElementsAre("portrait", "landscape"));

    splash->disposeAndRemove();
    // A second disposal has to do no harm, and the resize after it must not bring the splash back.
    splash->disposeAndRemove();
    ui.stage.resize({1024, 768});
    EXPECT_EQ(Application::TOOLTIP_LAYER()->numChildren(), 0);
}

// On either stage, a picture that keeps its file holds as many of its pixels as the screen shows.
TEST_F(Screens, TheSplashHoldsNoMoreOfItsPixelsThanTheScreenShows) {
    Ref<Texture> portrait = solidTexture(1280, 1920, 0xff0000);
    portrait->page().keepEncoded(Bitmap(1280, 1920, Pixel::of(0xff0000)).encodePng());
    const auto splash =
        make<StartScreenBackground>([&portrait] { return portrait; }, [] { return solidTexture(8, 8); }, nullptr);
    splash->initializeNative(ui.stage.host().nativeStage());
    // The picture is 1280 wide and the window 640, so half the pixels each way are enough. At 1280
    // by 1920 the divisor drops to 1.
    EXPECT_EQ(portrait->page().wantedDivisor(), 2);
    splash->initializeVellum(*Application::TOOLTIP_LAYER());
    EXPECT_EQ(portrait->page().wantedDivisor(), 2);
    ui.stage.resize({1280, 1920});
    EXPECT_EQ(portrait->page().wantedDivisor(), 1);
    splash->disposeAndRemove();
}

} // namespace
} // namespace vavar
