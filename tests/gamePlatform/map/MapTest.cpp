/*
 * Checks the map without the game around it: records become elements, elements are placed in
 * layers and found by position, and tiles load and free their pixels. Each test builds a map from
 * JSON through the fixture's show and then moves its viewport. Layers sort their elements into
 * cells, and an element that moves has to send a bounds event before the layer finds it elsewhere.
 * Many checks wait for frames to run, since rolling in and out and loading take effect there.
 */
#include "gamePlatform/display/map/Map.h"
#include "gamePlatform/Assets.h"
#include "gamePlatform/display/map/MapEvents.h"
#include "gamePlatform/display/map/elements/MapTile.h"
#include "runtime/base/Log.h"
#include "runtime/display/Quad.h"
#include "runtime/io/FileSystem.h"
#include "support/EventCounter.h"
#include "support/Folders.h"
#include "support/data/TestWorld.h"
#include "support/display/TestStage.h"

#include <gmock/gmock.h>

#include <thread>

namespace vavar {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// A coloured square of 100 units that adds up the time it is given, so a test can see whether the
// map still advances it.
struct Patch final : Quad, IAnimatable {
    explicit Patch(const Value& record = {}) : Quad(100, 100, record["color"].toInt()) {}
    void advanceTime(Seconds elapsed) override { age += elapsed; }
    Seconds age = 0;
};

class MapScene : public testing::Test {
protected:
    // Types must be registered before a map is built from records that name them. The members
    // below already exist when this body runs, so the file system is in place by then.
    MapScene() {
        Map::registerElementClass<Patch>("patch");
        Map::registerElementHandler("background", addBackground);
        Assets::loadQueue({});
    }
    // The body runs before the members are destroyed, so assets are released while the stage and
    // the files are still there.
    ~MapScene() override { Assets::release(); }

    // Builds a map of 3000 by 9000 units and shows its top 1000. Without a viewport set here, the
    // tests would have no defined part in view to start from.
    Ref<Map> show(const std::string& elements) {
        const auto prototype = make<MapPrototype>();
        prototype->readExternal(
            json(R"({"ident": "test", "bounds": [0, 0, 3000, 9000], "elements": )" + elements + "}"));
        auto map = Map::fromPrototype(*prototype);
        stage.stage().addChild(map);
        map->setViewport({0, 0, 3000, 1000});
        return map;
    }

    void packTile(const std::string& name) {
        ASSERT_TRUE(Directory(package.path()).write("img/map/bg/" + name, Bitmap(4, 4, Pixel::of(WHITE)).encodePng()));
    }

    TestStage stage;
    // Members are built in the order they are declared, so both folders must come before the file
    // system that takes their paths.
    TemporaryFolder package;
    TemporaryFolder storage;
    FileSystem files{package.path(), storage.path()};
    LogCapture log;
};

TEST_F(MapScene, RecordsBecomeElementsInLayersThatAreDrawnByIndex) {
    // The blue square covers 0 to 100 and the green one 12 to 112. At 50 the higher layer wins
    // although its record comes first; at 105 only green is left. The unknown type is logged and
    // skipped, and the other records still load.
    const auto map = show(R"([{"type": "patch", "layer": 20, "color": 255}, {"type": "unheard of"},
                              {"type": "patch", "x": 12.9, "y": "-7.5px", "color": 65280}])");
    const auto patches = map->getElementsByType("patch");
    ASSERT_EQ(patches.size(), 2U);
    // Coordinates are cut towards zero, with a trailing unit ignored: 12.9 becomes 12 and "-7.5px"
    // becomes -7. A record without a layer goes to layer 0.
    EXPECT_EQ(patches[1]->position(), (Point{12, -7}));
    EXPECT_EQ(patches[1]->parent(), map->getLayer(0));
    EXPECT_THAT(stage.colorAt(50, 50), isColor(0x0000FF));
    EXPECT_THAT(stage.colorAt(105, 50), isColor(0x00FF00));
    EXPECT_TRUE(log.contains("'unheard of' is not registered"));

    map->addElement(make<Patch>(json(R"({"color": 16711680})")), "patch", 30);
    EXPECT_THAT(stage.colorAt(50, 50), isColor(0xFF0000)) << "a new layer draws without a scroll";
}

TEST_F(MapScene, ATouchFindsTheTopmostElementUnderItWhereverItHasMoved) {
    const auto map = show(R"([{"type": "patch"}, {"type": "patch", "x": 50}])");
    const auto patches = map->getElementsByType("patch");
    DisplayObject& layer = *map->getLayer(0);
    // The squares overlap between 50 and 100, so 75 hits the later one and 25 the earlier. The
    // point at 2075 is empty for now and is tried again after the move.
    const std::pair<Point, DisplayObject*> before[] = {
        {{75, 50}, patches[1]}, {{25, 50}, patches[0]}, {{200, 50}, nullptr}, {{2075, 50}, nullptr}};
    for (const auto& [point, hit] : before) {
        EXPECT_EQ(layer.hitTest(point), hit) << point.x;
    }

    patches[1]->setX(2000);
    // Setting x alone does not tell the layer anything; this event is what makes it file the
    // element under its new cells.
    patches[1]->dispatchEventWith(MapElementEvent::BOUNDS_CHANGE);
    EXPECT_EQ(layer.hitTest({75, 50}), patches[0]);
    EXPECT_EQ(layer.hitTest({2075, 50}), patches[1]) << "found in the cell it has moved to";

    patches[0]->setX(100.7);
    // The box now ends at 100.7 + 100 * 4.116 = 512.3, just 0.3 into the next cell. Rounding that
    // edge down would lose the touch at 512.1.
    patches[0]->setScaleX(4.116);
    patches[0]->dispatchEventWith(MapElementEvent::BOUNDS_CHANGE);
    EXPECT_EQ(layer.hitTest({512.1, 50}), patches[0]) << "found in a cell that its box reaches by a fraction";
}

TEST_F(MapScene, MisuseThrows) {
    // The record creates layer 3, which addLayer is later asked to add a second time. Plain adding
    // of children is refused on both the map and its layer container.
    const auto map = show(R"([{"type": "patch", "layer": 3}])");
    auto& layers = *as<LayerContainer>(map->getChildAt(0));
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { show(R"([{"x": 1}])"); }, "Each element must have 'type' property"},
        {[&] { map->addElement(nullptr, "patch", 0); }, "Parameter child must be non-null"},
        {[&] { map->addNew<Patch>(); }, "Use addElement method"},
        {[&] { layers.addNew<Patch>(); }, "Use addLayerChild method"},
        {[&] { layers.addLayer(3, make<Sprite>()); }, "Layer with index 3 already exists"},
        {[&] { map->semaphore().decrement(map); }, "Key is not occupied"},
    };
    for (const auto& [misuse, message] : cases) {
        EXPECT_THAT(misuse, ThrowsMessage<Error>(StrEq(message)));
    }
}

TEST_F(MapScene, ElementsRollInAndOutOnceAndAgeWhereverTheyAre) {
    const auto map = show(R"([{"type": "patch", "y": 2000}])");
    const Ref patch = as<Patch>(map->getElementsByType("patch").front());
    EventCounter in(patch, MapElementEvent::ROLL_IN);
    EventCounter out(patch, MapElementEvent::ROLL_OUT);
    EventCounter moves(patch, MapElementEvent::VIEWPORT_CHANGE);
    // Runs a few frames so that the viewport takes effect, then returns the rolls in and out since
    // the last call, as take also resets the counter.
    const auto rollsAt = [&](double y) {
        map->setViewport({0, y, 3000, 1000});
        stage.runFrames(3);
        return std::pair(in.take(), out.take());
    };

    // The view ends at 1990 and the square begins at 2000. Both lie in the cell from 1536 to 2048,
    // so sharing a cell must not be enough to roll in.
    EXPECT_EQ(rollsAt(990), std::pair(0, 0)) << "near enough to share a cell, but out of view";
    EXPECT_EQ(rollsAt(1500), std::pair(1, 0));
    EXPECT_EQ(rollsAt(6000), std::pair(0, 1));
    EXPECT_EQ(rollsAt(6000), std::pair(0, 0));
    // Four calls but three moves, because setting the same viewport again is no change. The moves
    // are heard even while the element is out of view.
    EXPECT_EQ(moves.take(), 3);

    map->advanceTime(2);
    patch->setY(6500);
    // The view has not changed since, yet the element rolls in, because it has moved into the part
    // on show.
    patch->dispatchEventWith(MapElementEvent::BOUNDS_CHANGE);
    EXPECT_EQ(rollsAt(6000), std::pair(1, 0));

    patch->removeFromParent();
    // The element has left the map, so its age stays at the 2 seconds from the first advance,
    // which it gained while out of view. Removal sends no roll out either.
    map->advanceTime(2);
    EXPECT_EQ(rollsAt(6000), std::pair(0, 0));
    EXPECT_EQ(patch->age, 2);
    // Discards the moves counted so far, so that the next check covers the last viewport alone.
    moves.take();
    EXPECT_EQ(rollsAt(5000), std::pair(0, 0));
    EXPECT_EQ(moves.take(), 0) << "an element that has left the layer no longer follows the viewport";
}

TEST_F(MapScene, TilesHoldTheMapUntilAllHaveComeOrFailedAndAreFetchedOnce) {
    const std::string background = R"([{"type": "background", "y": 10, "width": 3000, "tileColumns": 2, "tileRows": 2,
                                        "tileAsset": "sky{0}_{0}.png"}])";
    // Tile names replace just the first placeholder, so the second stays in the file name. The
    // fourth picture is left out on purpose: its tile fails, and the map must become ready all the
    // same.
    for (const char* name : {"sky0_{0}.png", "sky1_{0}.png", "sky2_{0}.png"}) {
        packTile(name);
    }
    const auto map = show(background);
    EventCounter ready(map, MapEvent::MAP_READY);
    EXPECT_TRUE(map->isBusy());
    stage.run(0.2);
    EXPECT_EQ(ready.take(), 1);

    const auto tiles = map->getElementsByType("background_tile");
    ASSERT_EQ(tiles.size(), 4U);
    EXPECT_EQ(as<MapTile>(tiles[1])->url(), "/img/map/bg/sky2_{0}.png?dummy=null");
    // Tiles are numbered along the rows but made column by column, so the second one made is
    // number 2, at the start of the second row: 3000 / 2 = 1500 per tile, and 10 + 1500 = 1510
    // from the top.
    EXPECT_EQ(as<MapTile>(tiles[1])->getChildAt(0)->getBounds(map), (Rectangle{0, 1510, 1500, 1500}));
    EXPECT_EQ(as<MapTile>(tiles[3])->numChildren(), 0);

    packTile("sky3_{0}.png");
    // The map is disposed of while its last tile is still loading. The reference keeps that tile
    // alive, and the picture must not be put into it when it arrives.
    const auto abandoned = show(background);
    const Ref lateTile = as<MapTile>(abandoned->getElementsByType("background_tile").back());
    abandoned->dispose();
    stage.run(0.2);
    EXPECT_EQ(lateTile->numChildren(), 0);
    // By now the pictures have been fetched by the earlier maps, so a new map has nothing to wait
    // for.
    EXPECT_FALSE(show(background)->isBusy());

    // A background without a number of columns makes no tiles.
    EXPECT_TRUE(show(R"([{"type": "background", "width": 3000, "tileRows": 2}])")
                    ->getElementsByType("background_tile")
                    .empty());
}

TEST_F(MapScene, TilesHoldTheirPixelsOnlyNearTheViewAndAreDrawnWheneverInIt) {
    for (const char* name : {"near0.png", "near1.png", "near2.png"}) {
        packTile(name);
    }
    stage.setRasterising(true);
    const auto map = show(R"([{"type": "background", "width": 3000, "height": 9000, "tileColumns": 1, "tileRows": 3,
                               "tileAsset": "near{0}.png"}])");
    stage.run(0.2);
    // Tells for each tile whether its texture page has let go of its pixels.
    const auto released = [] {
        std::array<bool, 3> each{};
        for (std::size_t tile = 0; tile < each.size(); ++tile) {
            each[tile] = Assets::getTexture(fmt::format("near{}", tile))->page().isReleased();
        }
        return each;
    };
    // The view is 1000 high, and the tiles 3000. Pixels that are decoded again take real time.
    const std::vector<std::pair<double, std::array<bool, 3>>> cases{
        {0, {false, true, true}},     {2000, {false, false, true}}, {5200, {true, false, false}},
        {6200, {true, false, false}}, {8000, {true, true, false}},  {1000, {false, true, true}},
    };
    for (const auto& [top, expected] : cases) {
        map->setViewport({0, top, 3000, 1000});
        // Frames are run until the state is as expected, with a limit that makes a wrong state
        // fail instead of hanging.
        for (int frame = 0; frame < 1000 && released() != expected; ++frame) {
            stage.runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(released(), expected) << "with the view at " << top;
        EXPECT_THAT(stage.colorAt(50, 50), isColor(WHITE)) << top;
    }

    // A tile that was out of view lets go when the map goes; the one in view is kept for the next.
    map->dispose();
    EXPECT_EQ(released(), (std::array{false, true, true}));
}

TEST_F(MapScene, AParallaxBackgroundReachesTheFarEdgeWithTheViewport) {
    packTile("far0.png");
    const auto map = show(R"([{"type": "background", "width": 3000, "height": 3000, "tileColumns": 1, "tileRows": 1,
                               "tileAsset": "far{0}.png", "parallax": true}])");
    stage.run(0.2);
    // The view is now at the far end of the map, 8000 + 1000 = 9000. The background has moved with
    // it by 9000 - 3000 = 6000, so that both bottom edges meet; an ordinary one would still lie at
    // the top, out of view.
    map->setViewport({0, 8000, 3000, 1000});
    // The view is as wide as the map, so there is no sideways way to go and no shift.
    EXPECT_EQ(map->parallaxX(), 0);
    EXPECT_EQ(map->getElementsByType("background_tile").front()->bounds(), (Rectangle{0, 6000, 3000, 3000}));
    EXPECT_THAT(stage.colorAt(100, 100), isColor(WHITE));
}

} // namespace
} // namespace vavar
