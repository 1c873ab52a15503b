/*
 * Puts archives, pictures and JSON files into the asset store and checks what can then be found by
 * name. A test writes and enqueues its files and calls load() before looking anything up, because
 * the queue is what turns files into assets. The store is static and would carry its content from
 * test to test, so the fixture releases it at the end.
 */
#include "gamePlatform/Assets.h"

#include "jiv/JivClip.h"
#include "runtime/base/Log.h"
#include "runtime/display/Image.h"
#include "support/io/Packing.h"
#include "support/io/TestDevice.h"

#include <gmock/gmock.h>

namespace vavar {
namespace {

// The doubled braces come out as single ones in the JSON. The id serves as file name and as
// timeline id alike, and the frame count lets a test tell two versions apart.
ZipArchive::Entry timelineFile(const std::string& id, int frames = 1) {
    return {id + ".jiv", fmt::format(R"({{"id": "{}", "fps": 30, "frames": {}, "layers": []}})", id, frames)};
}

class AssetStore : public testing::Test, public TestDevice, public Owner {
protected:
    // This body runs before the base classes are destroyed, so the store is released while the
    // test device still exists.
    ~AssetStore() override { Assets::release(); }

    void enqueue(const std::string& name, std::string_view bytes) {
        package.write(name, bytes);
        Assets::enqueue(name);
    }

    void load() {
        double progress = 0;
        std::vector<double> completedAt;
        // Completion notes the progress reached so far. A list of exactly one 1 proves that it was
        // called once, and after the progress was full.
        Assets::loadQueue({this, [&] { completedAt.push_back(progress); }},
                          {this, [&](double ratio) { progress = ratio; }});
        // Archives become timelines a moment after they are decoded.
        time.pass(1000 / FrameClock::FRAME_RATE);
        EXPECT_THAT(completedAt, testing::ElementsAre(1));
    }

    LogCapture log;
};

TEST_F(AssetStore, TheBatchRecordedLastIsLoadedFirst) {
    // Both files are called "state" once folder and ending are gone. The second batch loads first
    // and the first one then overwrites it, which leaves the value 1.
    enqueue("first/state.json", "1");
    enqueue("second/state.json", "2");
    EXPECT_THROW((void)Assets::getObject("state"), Error);
    load();
    EXPECT_EQ(*Assets::getObject("state"), Value(1));
}

TEST_F(AssetStore, ArchivesBecomeTimelinesUnlessTheyAreBad) {
    // A lone timeline takes the name of its archive, so it is found as "Single" and not as
    // "inner". The two in Pair.zip keep their own names.
    enqueue("Single.zip", zipOf({timelineFile("inner")}));
    enqueue("Pair.zip", zipOf({timelineFile("Left"), timelineFile("Right")}));
    // Invalid JSON is logged as a decoding error, while an archive with no timeline in it is kept
    // as plain bytes under its name.
    enqueue("Broken.zip", zipOf({{"a.jiv", "{"}}));
    enqueue("Plain.zip", zipOf({{"a.txt", ""}}));
    load();

    for (const auto name : {"Single", "Left", "Right"}) {
        EXPECT_TRUE(Assets::getJivTimeline(name)) << name;
    }
    for (const auto name : {"inner", "Pair", "Broken", "Plain"}) {
        EXPECT_FALSE(Assets::getJivTimeline(name)) << name;
    }
    EXPECT_TRUE(log.contains("Error while decoding JIV: Broken.zip"));
    EXPECT_TRUE(log.contains("Adding bytes 'Plain'"));
}

TEST_F(AssetStore, WhatIsStillShownOutlivesItsPlaceInTheStore) {
    enqueue("Hero.zip", zipOf({timelineFile("Hero", 2)}));
    enqueue("tile.png", Bitmap(4, 4).encodePng());
    load();
    // Weak references keep nothing alive, so they show when the objects really go.
    const Weak<Timeline> timeline = Assets::getJivTimeline("Hero");
    const Weak<Texture> texture = Assets::getTexture("tile");
    auto clip = make<JivClip>(timeline.get());
    auto image = make<Image>(texture.get());

    // The same name again replaces the timeline in the store, as the frame count of 3 shows, while
    // the clip goes on using the old one.
    enqueue("Hero.zip", zipOf({timelineFile("Hero", 3)}));
    load();
    Assets::disposeTexture("tile");
    EXPECT_TRUE(log.contains("Warning: name was already in use; the previous jiv will be replaced."));
    EXPECT_EQ(Assets::getJivTimeline("Hero")->frameCount(), 3);
    EXPECT_FALSE(Assets::getTexture("tile"));
    // The store has let go of both, and just the clip and the image still hold them.
    EXPECT_TRUE(timeline && texture);

    clip.reset();
    image.reset();
    EXPECT_FALSE(timeline || texture);
}

TEST_F(AssetStore, TheBuiltPackageLoadsFromAnyWorkingDirectory) {
    // A package path that relied on the working directory would not be found from here.
    std::filesystem::current_path("/");
    const FileSystem built(FileSystem::defaultPackage(), storage.path());
    for (const auto folder : {"/jiv", "/proto", "/sounds"}) {
        // Whole folders are enqueued, so a file that the store cannot handle would show up in the
        // log checks below.
        Assets::enqueue(built.package().list(folder));
    }
    Assets::enqueue({"/img/gui.xml", "/img/gui.png", "/img/backgrounds/3.atf"});
    load();

    EXPECT_FALSE(log.contains("Skipping"));
    EXPECT_FALSE(log.contains("Error"));
    // A part of an atlas is found under the atlas's name, a slash and its own name.
    EXPECT_TRUE(Assets::getTexture("gui/thumb"));
    EXPECT_NEAR(Assets::getTexture("3")->width(), 1024, 1);
    EXPECT_TRUE(Assets::getJivTimeline("PreloaderDialog"));
    EXPECT_TRUE(Assets::getSound("tap"));
}

} // namespace
} // namespace vavar
