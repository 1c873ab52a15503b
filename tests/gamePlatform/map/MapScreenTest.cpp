/*
 * Checks how the map screen sizes, scrolls and replaces its map. Positions are in map units and
 * fingers in window pixels, so the tests convert between the two by the width of the view.
 * Scrolling is tested through direct moves, which stop at the map's edges, and through touches,
 * which leave a glide behind. The later tests leave the screen or switch maps while something is
 * still going on, and check what remains.
 */
#include "MapGame.h"
#include "gamePlatform/display/components/MapComponentEvent.h"
#include "runtime/input/TouchEvent.h"
#include "support/EventCounter.h"
#include "support/data/TestWorld.h"

#include <gmock/gmock.h>

namespace vavar {
namespace {

/// Of the default window.
constexpr double UNITS_IN_PIXEL = 3000.0 / 540;

TEST(MapScreen, FillsTheScreensWidthCentresThePlayerAndStopsAtItsEnds) {
    MapGame game({.player = playerAtLevel(100), .size = {768, 1024}});
    const Rectangle bounds = game.map().bounds();
    // The 3000 units of width fill 768 pixels, so 1024 pixels of height show 1024 * 3000 / 768 =
    // 4000 units.
    EXPECT_NEAR(game.map().viewport().height, 4000, 1);
    EXPECT_NEAR(game.map().viewport().center().y, game.button(100).y(), 1);

    game.screen().moveTo(-500, -99'999, false);
    EXPECT_EQ(game.map().viewport().topLeft(), bounds.topLeft());
    game.phone().resize({960, 540});
    game.screen().moveTo(500, 99'999, false);
    // Back in the tall window the view covers about 5333 units of height again. A position at the
    // bottom of the wide window must be moved up, or the view would run past the map's end.
    game.phone().resize({540, 960});
    EXPECT_EQ(game.screen().shiftX(), 0);
    EXPECT_NEAR(game.map().viewport().bottom(), bounds.bottom(), 1);

    // A view taller than the map: past the top edge the map's far end lines up with the view's.
    game.phone().resize({50, 1000});
    // A window of 50 by 1000 pixels shows 60000 units of height, which makes the usual limits
    // cross: the lowest allowed position lies above the highest.
    ASSERT_GT(game.map().viewport().height, bounds.height);
    game.screen().moveTo(0, -99'999, false);
    EXPECT_EQ(game.screen().shiftY(), bounds.y);
    game.screen().moveTo(0, 0, false);
    EXPECT_EQ(game.map().viewport().bottom(), bounds.bottom());
}

TEST(MapScreen, FollowsTheFingerAndGlidesByItsLastStep) {
    MapGame game({.player = playerAtLevel(100)});
    // Drags for ten frames, holds the finger still for the given rest, and returns how far the map
    // moves after the release. The frame run after each move matters, since the glide is taken
    // from the movement of the last frame.
    const auto glideAfter = [&](double pixelsInFrame, Seconds rest) {
        game.centreOn(100);
        const int start = game.screen().shiftY();
        Point finger{10, 400};
        game.phone().touch(TouchPhase::began, finger);
        for (int frame = 0; frame < 10; ++frame) {
            finger.y += pixelsInFrame;
            game.phone().touch(TouchPhase::moved, finger);
            game.phone().runFrames();
        }
        game.run(rest);
        const int released = game.screen().shiftY();
        // The map follows the finger, so the view shifts the other way: ten steps of 20 pixels
        // move it by about -1111 units.
        EXPECT_NEAR(released - start, -10 * pixelsInFrame * UNITS_IN_PIXEL, 5);
        game.phone().touch(TouchPhase::ended, finger);
        game.run(1.1);
        return game.screen().shiftY() - released;
    };
    // A last step of -1.8 pixels is 10 units and glides 500, fifty times as far. At that rate 20
    // pixels would give over 5500, but the glide is held to 1200. A finger that rests before it
    // lifts leaves no glide.
    EXPECT_EQ(glideAfter(20, 0), -1200);
    EXPECT_NEAR(glideAfter(-1.8, 0), 500, 1);
    EXPECT_EQ(glideAfter(20, 0.3), 0);

    const int start = game.screen().shiftY();
    game.phone().wheel({270, 480}, 1);
    game.run(1.1);
    EXPECT_EQ(game.screen().shiftY(), start - 1600);
}

TEST(MapScreen, AGlideAndTheOverlayEndWithTheMapAndTheNextOneLeavesNothingBehind) {
    MapGame game;
    ComponentManager& screens = *Application::components();
    // Takes the way of leaving as a pointer to a member function, so hiding and destroying go
    // through the same steps. The drag just before leaves a glide running when the map goes.
    const auto leaveAndReturn = [&](void (ComponentManager::*leave)(std::string_view)) {
        game.phone().drag({10, 300}, {10, 600});
        (screens.*leave)(ComponentRegistry::MAP);
        game.run(0.2);
        EXPECT_FALSE(game.shows(ComponentRegistry::MAP_INTERFACE));

        // The new focus must win over the old glide: level 60 is in view, and the map is ready at
        // once.
        screens.show(ComponentRegistry::MAP, {.baseController = &game.system(), .focus = game.level(60)->proto()});
        EXPECT_FALSE(game.map().isBusy());
        game.run(0.2);
        EXPECT_TRUE(game.shows("level_60"));
        EXPECT_TRUE(game.shows(ComponentRegistry::MAP_INTERFACE));
        return Object::liveCount();
    };
    leaveAndReturn(&ComponentManager::hide);
    // The first round through destroy sets the count of live objects and the second must match it,
    // so anything kept per round would show as a difference.
    const std::size_t alive = leaveAndReturn(&ComponentManager::destroy);
    EXPECT_EQ(leaveAndReturn(&ComponentManager::destroy), alive);
}

TEST(MapScreen, SwitchesToAnUnlockedMapBehindThePreloader) {
    MapGame game({.player = playerAtLevel(240)});
    const Value level = json(R"({"type": "level", "ident": "241", "x": 500, "y": 500})");
    const Value tiles = json(R"({"type": "background", "width": 3000, "tileColumns": 1, "tileRows": 1,
                                 "tileAsset": "../../icons/avatar_1.png"})");
    const Value beyond = Value::object({{"ident", "beyond"},
                                        {"bounds", Value::array({0, 0, 9000, 3000})},
                                        {"elements", Value::array({tiles, level})}});
    // The added map joins the existing ones in a copy of their list, which is then read in whole,
    // so the current map remains known.
    Value maps = game.world().gameSettings()->readArray("map_protos");
    maps.push(beyond);
    game.world().maps()->readExternal(Value::object({{"map_protos", maps}}));
    MapPrototype* next = game.world().maps()->getMapByIdent("beyond");
    EventCounter ready(Application::current(), MapComponentEvent::READY);

    EXPECT_FALSE(game.screen().levelInRange(game.level(241)->proto()));
    // The map beyond is still locked while level 240 is not passed, so the same request that works
    // below is ignored here.
    game.screen().dispatchEvent(MapComponentEvent(next));
    EXPECT_NE(game.screen().mapPrototype(), next);

    game.level(240)->writePass(100, 1);
    game.screen().dispatchEvent(MapComponentEvent(next));
    // The preloader appears at once, but READY waits until the new map can be shown.
    EXPECT_TRUE(Application::components()->isPreloading());
    EXPECT_EQ(ready.take(), 0);
    game.until("level_241");
    EXPECT_FALSE(Application::components()->isPreloading());
    EXPECT_EQ(ready.take(), 1);
    // Fitting the width of 9000 into 540 pixels would need a view 16000 units high, far more than
    // the map has. The height decides instead.
    EXPECT_NEAR(game.map().viewport().height, 3000, 1) << "a wide map fills the screen's height";
    // Buttons belong to the map on show, so a level of the previous map yields null.
    EXPECT_EQ(game.screen().getButtonByLevel(game.level(240)->proto()), nullptr);
}

} // namespace
} // namespace vavar
