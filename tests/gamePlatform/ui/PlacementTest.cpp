/*
 * Checks where elements end up: their size, scale and place for a given window, and how they are
 * found and drawn. Most tests put an element on a 400 x 400 screen, resize the window and compare
 * bounds. The resize passes through the stage, the controller, which works out the visible area in
 * stage units, and then the screen's layout. Values that come from variables or orientation are
 * therefore checked after a resize.
 */
#include "ElementFixture.h"

#include "gamePlatform/display/ui/managers/UIVariablesManager.h"
#include "gamePlatform/display/ui/view/UIImage.h"
#include "gamePlatform/display/ui/view/UIScreenSizeContainer.h"
#include "runtime/base/Log.h"

namespace vavar {
namespace {

using Placement = ElementFixture;
using testing::ElementsAre;

// Several elements share an ident in the search test; the tag tells them apart.
std::vector<std::string> tagsOf(const UIComponent::List& elements) {
    std::vector<std::string> tags;
    for (const auto& element : elements) {
        tags.push_back(element->config()->readString("tag"));
    }
    return tags;
}

TEST_F(Placement, ADescriptionGivesTheSizeScaleAndPlace) {
    // Offsets count inwards from the right and bottom: 400 - 200 - 10 = 190. With both scaled
    // sizes the smaller factor wins, 0.5 over 2, giving 100 x 50. Fitting 200 x 100 gives 2 and
    // overrides scaleX, so "0.5" of that is the plain size. Words that are no numbers are ignored.
    const std::pair<std::string_view, Rectangle> cases[] = {
        {R"("align": "R+10,B+20")", {190, 280, 200, 100}},
        {R"("align": "C+10,M", "scaleX": 0.5)", {160, 150, 100, 100}},
        {R"("scaledWidth": 400, "constrainProportions": true)", {0, 0, 400, 200}},
        {R"("scaledWidth": 400, "scaledHeight": 50, "constrainProportions": true)", {0, 0, 100, 50}},
        {R"("fitToScreen": 1, "scaleX": 7, "align": "C,M")", {0, 100, 400, 200}},
        {R"("fitToScreen": "0.5")", {0, 0, 200, 100}},
        {R"("contentScale": 1.5)", {0, 0, 300, 150}},
        {R"("contentScale": "big", "fitToScreen": "yes")", {0, 0, 200, 100}},
    };
    for (const auto& [properties, bounds] : cases) {
        const auto element = show("layout", fmt::format(R"("size": {{"width": 200, "height": 100}}, {})", properties));
        EXPECT_EQ(element->bounds(), bounds) << properties;
        // The window keeps its size, but the layout runs again and must not add a scale or an
        // offset twice.
        resize({400, 400});
        EXPECT_EQ(element->bounds(), bounds) << "placed again: " << properties;
    }
}

TEST_F(Placement, PercentagesMeasureTheScreenAndThenTheUnscaledParent) {
    const auto element = build("layout", R"("size": {"width": "100%-20"})");
    // With no parent yet, 100% is the screen: 400 - 20.
    EXPECT_EQ(element->width(), 380);
    show("layout", R"("size": {"width": 200}, "scaleX": 2)")->addChild(element);
    // The parent counts with its own 200, not the 400 it covers at scale 2, so the result is 200 -
    // 20.
    EXPECT_EQ(element->width(), 180);
}

TEST_F(Placement, FittingCoversWhatSticksOutAndIsSteadyAndFinite) {
    const auto unsized = show("layout", R"("fitToScreen": 1)", R"({"target_ident": "image"})");
    // Fitting again must start from the unscaled size: the image is 100 x 64, and 400 / 100 = 4 is
    // the smaller factor both times.
    unsized->setFitScreen();
    EXPECT_EQ(unsized->scale(), 4);

    const auto overhung = show("layout", R"("size": {"width": 100, "height": 100}, "fitToScreen": 1)",
                               R"({"target_ident": "image", "properties": {"align": "R-100,T"}})");
    // The image starts at 100, the right edge of its parent, and reaches 200. The whole width
    // counts, so the scale is 400 / 200.
    EXPECT_EQ(overhung->scale(), 2);

    // There is neither size nor content to divide by, so the scale stays at 1.
    EXPECT_EQ(show("layout", R"("fitToScreen": 1, "scaledWidth": 100)")->scale(), 1);

    const auto bound = show("layout", R"("contentScale": "$_zoom")");
    UIVariablesManager::current().setVariable("zoom", 3);
    // A new value of the variable waits for the next resize; one that is no number brings the
    // scale back to 1.
    EXPECT_EQ(bound->scale(), 1);
    resize({400, 400});
    EXPECT_EQ(bound->scale(), 3);
    UIVariablesManager::current().setVariable("zoom", "much");
    resize({400, 400});
    EXPECT_EQ(bound->scale(), 1);
}

TEST_F(Placement, VisibilityAndTheViewRectangleFollowTheOrientation) {
    const auto sideways = show("layout", R"("hideInVertical": true)");
    const auto hidden = show("layout", "");
    const auto insistent = show("layout", R"("visible": true)");
    const auto framed = show("layout", R"("viewRectVertical": [100, 50, 640, 960], "align": "C,M")");
    hidden->setVisible(false);
    insistent->setVisible(false);

    resize({640, 1024});
    // The described "visible": true is applied again on resize and undoes setVisible(false), while
    // an element without that property stays hidden.
    EXPECT_EQ(std::tuple(sideways->visible(), hidden->visible(), insistent->visible()), std::tuple(false, false, true));
    // The rectangle is centred and its own corner taken off: (640 - 640) / 2 - 100 = -100 and
    // (1024 - 960) / 2 - 50 = -18.
    EXPECT_EQ(framed->position(), (Point{-100, -18}));
    resize({1024, 640});
    EXPECT_TRUE(sideways->visible());
}

TEST_F(Placement, ATurnedPhoneShowsTheMiddleOfTheStageAndKeepsADialogCentred) {
    stage.useGameViewport();
    resize({640, 960});
    const auto dialog = show("layout", R"("size": {"width": 960, "height": 1200}, "align": "C,M", "fitToScreen": 0.9)");
    const UIController& controller = UIController::inst();
    EXPECT_EQ(controller.screen(), (Rectangle{0, 0, 1024, 1536}));
    EXPECT_EQ(UIVariablesManager::current().getVariable("mobileContentScale")->value(), "1.6");

    resize({960, 640});
    EXPECT_EQ(controller.orientation(), "horisontal");
    // The stage's width of 1024 fills 960 pixels, so 640 pixels show about 682.7 units of its
    // height, and (1536 - 682.7) / 2 = 426.7 are cut off above.
    EXPECT_NEAR(controller.screenTop(), 426.7, 0.1);
    const Rectangle bounds = Simulator::windowBounds(dialog);
    EXPECT_NEAR((bounds.center() - Point{480, 320}).length(), 0, 0.01);
    // Height is the tighter side now, and 0.9 of the window's 640 is 576.
    EXPECT_NEAR(bounds.height, 576, 1);

    resize({2048, 1536});
    EXPECT_EQ(UIVariablesManager::current().getVariable("mobileContentScale")->value(), "1");
}

TEST_F(Placement, TheVisibleAreaIsTheWindowInStageUnits) {
    stage.resize({1000, 800});
    stage.stage().setStageSize({600, 400});
    // The stage is drawn at twice its size and starts 100 pixels left of the window. The window
    // thus begins at 100 / 2 = 50 and spans 500 x 400 units.
    stage.stage().setViewPort({-100, 0, 1200, 800});
    std::vector<Size> heard;
    screen->addEventListener(
        UIResizeEvent::RESIZE,
        {this, [&](UIResizeEvent& event) {
             heard.push_back({static_cast<double>(event.width), static_cast<double>(event.height)});
         }});
    UIController& controller = UIController::inst();
    controller.resize();
    EXPECT_EQ(controller.vellumBackScale(), 0.5);
    EXPECT_EQ(controller.screen(), (Rectangle{50, 0, 500, 400}));
    EXPECT_EQ(controller.screenRight(), 550);
    EXPECT_EQ(controller.orientation(), "horisontal");
    EXPECT_EQ(UIVariablesManager::current().getVariable("mobileContentScale")->value(), "0.5");
    EXPECT_THAT(heard, ElementsAre(Size{500, 400}));

    // The window is still wider than high; it is the square viewport that turns the orientation.
    stage.stage().setViewPort({0, 0, 800, 800});
    controller.resize();
    EXPECT_EQ(controller.orientation(), "vertical") << "a square counts as upright";
}

TEST_F(Placement, AnUpscalingContainerScalesAboutTheCentre) {
    const auto container = stage.add<UIScreenSizeContainer>(false, true);
    for (const auto& [window, scale] : {std::pair{Size{500, 1000}, 1.6}, {{1024, 576}, 0.8}, {{1024, 768}, 1}}) {
        resize(window);
        EXPECT_EQ(container->scale(), scale);
        // Whether the scale goes up to 1.6 or down to 0.8, the middle of the container has to stay
        // in the middle of the window.
        EXPECT_NEAR((container->bounds().center() - Point{window.width / 2, window.height / 2}).length(), 0, 0.01);
    }
}

TEST_F(Placement, AnArrangementIsSetUpOnce) {
    const auto row = show("layout", R"("arrange": "horizontal", "gap": 10)", R"(
        {"target_ident": "layout", "properties": {"size": {"width": 10, "height": 10}}},
        {"target_ident": "layout", "properties": {"size": {"width": 10, "height": 10}}})");
    EXPECT_EQ(row->getChildAt(1)->x(), 20);
    row->config()->setProperty("gap", 50);
    resize({400, 400});
    // A gap of 50 would put the second box at 60; it stays at 10 + 10, as the arrangement does not
    // read the gap again.
    EXPECT_EQ(row->getChildAt(1)->x(), 20);
}

TEST_F(Placement, ChildrenAreBuiltInOrderAndFoundByNameOrPattern) {
    const LogCapture log;
    const auto tree = show("layout", "", R"(
        {"target_ident": "layout", "content": [{"target_ident": "layout", "ident": "tab1", "tag": "deep"}]},
        {"ident": "lost"}, {"target_ident": "filterGlow"},
        {"target_ident": "layout", "ident": "tab1", "tag": "first"},
        {"target_ident": "layout", "ident": "tab1", "tag": "last"})");
    // The entry without a kind and the filter, which is no element, are skipped, and the rest is
    // still built.
    EXPECT_EQ(tree->numChildren(), 3);
    EXPECT_TRUE(log.contains("UILayout ERROR! Child has no 'target_ident' key!"));
    // By name a level gives one element, the last so named, before the search goes deeper. By
    // pattern all matches come, in the order of the tree.
    EXPECT_THAT(tagsOf(tree->childrenByName("tab1")), ElementsAre("last", "deep"));
    EXPECT_THAT(tagsOf(tree->childrenByReg(NamePattern("b[0-9]"))), ElementsAre("deep", "first", "last"));
    tree->child("tab1")->dispose();
    // "first" is still there but does not inherit the name once "last" is gone.
    EXPECT_FALSE(tree->child("tab1", false));
}

TEST_F(Placement, PicturesStretchTurnAndTile) {
    const auto turned = show<UIImage>("image", R"("rotation": 90, "size": {"width": 50, "height": 20})");
    resize({400, 400});
    // The turn is given to the view inside, not to the element. A 50 x 20 picture turned by 90 is
    // 20 wide and 50 high, and its middle lies at 0, hence the left edge at -10.
    EXPECT_EQ(turned->rotation(), 0);
    EXPECT_NEAR(turned->view()->bounds().x, -10, 0.01);
    EXPECT_NEAR(turned->view()->bounds().height, 50, 0.01);
    turned->dispose();

    show("tiledImage", R"("size": {"width": 250, "height": 100}, "flipHorizontal": true)");
    const Bitmap picture = stage.screenshot();
    // Bands of 50 run red, blue, red, blue, red and read the same when mirrored as a whole;
    // mirroring tile by tile would put blue at 25. The row at 90 is in the second line of tiles,
    // and 255 is past the edge.
    for (const auto& [x, color] : {std::pair{25, RED}, {75, BLUE}, {125, RED}, {245, RED}, {255, 0}}) {
        EXPECT_EQ(picture.at(x, 90).color(), color) << x;
    }

    const auto panel = show("image9scale", R"("scale_grid": [10, 10, 20, 20], "size": {"width": 300, "height": 80})");
    show("image", "");
    // The plain image lies over the panel at this point, yet the panel is what is hit: the image
    // lets touches through.
    EXPECT_TRUE(panel->contains(stage.objectAt({20, 20})));
    EXPECT_TRUE(panel->contains(stage.objectAt({290, 70})));
}

TEST_F(Placement, AKeyCombinationOutlinesElements) {
    show("layout", R"("size": {"width": 100, "height": 100})");
    stage.pressKey('D', {.ctrl = true});
    EXPECT_EQ(stage.colorAt(100, 50), 0U);
    stage.pressKey('D', {.ctrl = true, .shift = true});
    // The point is on the element's right edge, where the outline runs; above 0x800000 the red
    // part is at least half.
    EXPECT_GT(stage.colorAt(100, 50), 0x800000U);
    stage.pressKey('G', {.ctrl = true, .shift = true});
    EXPECT_EQ(stage.colorAt(100, 50), 0U);
}

} // namespace
} // namespace vavar
