/*
 * Loads JSON, level and index files from a test package and checks which subscribers hear of the
 * outcome, and in what order. The callbacks append words to one shared list; takeCalls() lets the
 * requests finish and then empties it, so an expectation covers just what happened since the list
 * was last taken. The asset manager, the loader manager and the asset list are shared by the whole
 * process, so the fixture sets the context before a test and initializes the other two again
 * afterwards.
 */
#include "common/assets/AssetJiv.h"
#include "common/assets/AssetList.h"
#include "common/assets/AssetManager.h"
#include "common/assets/LevelDataAsset.h"
#include "common/assets/LoaderManager.h"
#include "runtime/base/Log.h"
#include "support/io/Packing.h"
#include "support/io/TestDevice.h"
#include "support/io/TestServer.h"

#include <gmock/gmock.h>

namespace vavar {
namespace {

using testing::ElementsAre;

class AssetLoading : public testing::Test, public TestDevice, public Owner {
protected:
    AssetLoading() {
        AssetManager::current().setContext(AssetManagerContext::WEB);
        package.write("one.json", "1");
        package.write("two.json", "2");
    }

    ~AssetLoading() override {
        LoaderManager::current().initialize("");
        AssetList::initialize({});
    }

    // Returns the asset so that load() can be chained. On a finished load "end" is heard before
    // "success" or "fail", whatever the result.
    Asset& watch(Asset& asset) {
        return asset.subscribe(note("end")).subscribeOnSucess(note("success")).subscribeOnFail(note("fail"));
    }

    Asset::Subscriber note(const char* word) {
        return {this, [this, word] { calls.emplace_back(word); }};
    }

    // The exchange hands over the collected words and leaves an empty list for the next step of
    // the test.
    std::vector<std::string> takeCalls() {
        finishRequests();
        return std::exchange(calls, {});
    }

    LogCapture log;
    std::vector<std::string> calls;
    Ref<JSONAsset> json = make<JSONAsset>();
};

TEST_F(AssetLoading, GzipIsToldByTheBytesAndThenExpected) {
    package.write("plain.json.gz", R"({"a": 1})");
    package.write("packed.json", gzipOf(R"({"a": 2})"));

    // This file is named .gz but holds plain text, while packed.json holds gzip, so both load only
    // if the bytes decide and not the name.
    watch(*json).load("plain.json.gz");
    EXPECT_EQ(json->status(), "status_loading");
    EXPECT_THAT(takeCalls(), ElementsAre("end", "success"));
    EXPECT_EQ(json->content()["a"], Value(1));

    // The subscribers added by watch() stay attached and hear this second load too. The leading
    // slash still leads into the package.
    json->load("/packed.json");
    EXPECT_THAT(takeCalls(), ElementsAre("end", "success"));
    EXPECT_EQ(json->content()["a"], Value(2));

    // The file that loaded at first fails now, because the asset has met gzip bytes and expects
    // them from then on. The failure also clears the content of the load before.
    json->load("plain.json.gz");
    EXPECT_THAT(takeCalls(), ElementsAre("end", "fail"));
    EXPECT_TRUE(json->content().isAbsent());
}

TEST_F(AssetLoading, EveryBadFileEndsInFailure) {
    package.write("cut.json", "{\"a\":");
    package.write("cut.gz", gzipOf("[1, 2, 3]").substr(0, 14));
    storage.write("outside.json", "1");
    // Climbs out of the package towards a file that holds valid JSON, so its content cannot be the
    // reason for the failure.
    const std::string outside = "../" + storage.path().filename().string() + "/outside.json";

    for (const auto& context : {AssetManagerContext::WEB, AssetManagerContext::DESKTOP}) {
        AssetManager::current().setContext(context);
        for (const char* path : {"missing.json", "cut.json", "cut.gz", "", outside.c_str()}) {
            // A new asset leaves behind the subscribers of the previous case, which would
            // otherwise add their words again.
            json = make<JSONAsset>();
            watch(*json).load(path);
            // Even a load that cannot succeed is still open at this point; the failure is told
            // later, when the requests finish.
            EXPECT_FALSE(json->isFinished()) << path;
            EXPECT_THAT(takeCalls(), ElementsAre("end", "fail")) << path;
            EXPECT_EQ(json->status(), "status_ready:fail") << path;
        }
    }
    EXPECT_TRUE(log.contains("LOADER ERROR! Url: missing.json"));
}

TEST_F(AssetLoading, LateSubscribersAreAnsweredLaterUnlessUnloaded) {
    json->load("one.json");
    time.settle();

    watch(*json);
    // The asset is already loaded, yet nothing is called from inside subscribe(). The answers come
    // once time moves on.
    EXPECT_THAT(calls, ElementsAre());
    EXPECT_THAT(takeCalls(), ElementsAre("end", "success"));

    json->subscribe(note("cancelled"));
    json->unload();
    EXPECT_EQ(json->status(), "status_idle");
    // Just "fail" is heard: unload() dropped the plain subscribers "end" and "cancelled", the
    // latter with its answer pending, while the one from subscribeOnFail() remains.
    json->load("missing.json");
    EXPECT_THAT(takeCalls(), ElementsAre("fail"));
}

TEST_F(AssetLoading, OnlyTheLatestLoadIsReportedAndDisposingSilencesAll) {
    // The second load replaces the first before it ends, so there is one report and the content is
    // 2.
    watch(*json).load("one.json").load("two.json");
    EXPECT_THAT(takeCalls(), ElementsAre("end", "success"));
    EXPECT_EQ(json->content(), Value(2));

    // The callback clears the fixture's reference and disposes the asset in the middle of its own
    // report. "end" subscribed earlier and is still heard, but "success" would come later and is
    // silenced.
    json->load().subscribe({this, [this] { std::exchange(json, nullptr)->dispose(); }});
    EXPECT_THAT(takeCalls(), ElementsAre("end"));
}

TEST_F(AssetLoading, LevelsComeFromTheRemoteFolderPastTheCache) {
    TestServer server;
    server.answer("/v2/ab1/001.xml", "level one");
    LoaderManager::current().initialize(server.url("/v2"));
    AssetList::initialize(Value::object({{"path", Value::object({{"levels", "/ab1/"}})}}));

    const auto level = make<LevelDataAsset>();
    level->load("001.xml");
    // The address joins the server's /v2, the levels folder /ab1/ and the name. The clock's time
    // in the query makes it differ from load to load, and the comparison needs the clock to stand
    // still between these two lines.
    EXPECT_EQ(level->path(), server.url(fmt::format("/v2/ab1/001.xml?{}", time.clock().now())));
    finishRequests();
    EXPECT_EQ(level->content(), "level one");
}

TEST_F(AssetLoading, TheIndexNamesAssetsByKeyAndBySubTexture) {
    package.write("index.gz", gzipOf(R"({
        "atlas_maps": {"faces": [{"SubTexture": {"name": "smile"}}, {}]},
        "asset_list": [{"key": "hero", "type": "jiv", "atlas_map": "faces", "assetPath": "two.json"},
                       {"key": "texts", "type": "json", "atlas_map": "lost"}]})"));
    AssetManager& manager = AssetManager::current();
    // "smile" is a SubTexture of the map "faces", which "hero" refers to, so both names lead to
    // one asset. The empty entry beside it and the unknown map "lost" are logged, and "texts" is
    // still registered.
    manager.initializeAssetList("index.gz");
    time.settle();

    const Ref hero = as<AssetJiv>(manager.findAsset("smile"));
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero, manager.findAsset("hero"));
    EXPECT_TRUE(as<JSONAsset>(manager.findAsset("texts")));
    EXPECT_TRUE(log.contains("WARNING! Asset 'texts' has link to a map 'lost'"));
    EXPECT_TRUE(log.contains("Can't find SubTexture info"));

    // No path is passed: it comes from assetPath in the index, which is two.json.
    hero->load();
    time.settle();
    EXPECT_EQ(hero->content(), "2");
    // current() already holds the one manager, and making a second throws.
    EXPECT_THROW(AssetManager{}, Error);
}

TEST_F(AssetLoading, TheDiskLoaderSavesToTheDesktop) {
    // Points the desktop at the temporary folder, so that save() writes where the test can read
    // the file back.
    setenv("XDG_DESKTOP_DIR", storage.path().c_str(), 1);
    AssetManager::current().setContext(AssetManagerContext::DESKTOP);
    json->useCb().load("two.json");
    time.settle();
    json->save();
    EXPECT_EQ(storage.read("two.json"), "2");
}

} // namespace
} // namespace vavar
