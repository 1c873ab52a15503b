/*
 * Tests loading from the package and from a server, with the loader's events counted and its clock
 * run by hand. A load is announced no earlier than the next frame, so each check of the counters
 * comes after runFrames.
 */
#include "gamePlatform/controllers/platform/ServerControllerEvent.h"
#include "mobile/FileLoaderMobile.h"
#include "runtime/base/Log.h"
#include "support/EventCounter.h"
#include "support/io/TestDevice.h"
#include "support/io/TestServer.h"

namespace vavar {

namespace {

struct FileLoader : testing::Test, TestDevice {
    LogCapture log;
};

TEST_F(FileLoader, ServesThePackageAndRaisesAFatalErrorForAMissingFile) {
    package.write("data/texts.json", "{}");
    // This file does exist, in the storage next to the package. The third load below climbs out to
    // it and must be refused as if it did not.
    storage.write("secret", "x");
    const auto loader = make<FileLoaderMobile>();
    EventCounter completed(loader, Event::COMPLETE);
    EventCounter failed(loader, ServerControllerEvent::FATAL_ERROR);
    loader->loadFile("/data/texts.json", true);
    loader->loadFile("/data/missing.json", false);
    loader->loadFile("../" + storage.path().filename().string() + "/secret", false);
    // Nothing is announced during the calls, so a caller may add its listeners after asking for a
    // file.
    EXPECT_EQ(completed.take() + failed.take(), 0);

    time.runFrames(1);
    EXPECT_EQ(completed.take(), 1);
    EXPECT_EQ(failed.take(), 2);
    EXPECT_TRUE(log.contains("FileLoaderMobile ERROR! '/data/missing.json' does not exist"));
    EXPECT_EQ(loader->getTextFileDataByUrl("/data/texts.json"), "{}");
    // The two lookups differ: isLoaded accepts the address without its leading slash, while the
    // text is found only under the address as it was loaded.
    EXPECT_TRUE(loader->isLoaded("data/texts.json"));
    EXPECT_FALSE(loader->getTextFileDataByUrl("data/texts.json"));
}

TEST_F(FileLoader, FetchesARemoteFileOnceButTriesAgainAfterAFailure) {
    TestServer server;
    const std::string url = server.url("/texts.json");
    const auto loader = make<FileLoaderController>();
    EventCounter completed(loader, Event::COMPLETE);
    EventCounter failed(loader, ServerControllerEvent::FATAL_ERROR);
    const auto loadTwice = [&] {
        for (int attempt = 0; attempt < 2; ++attempt) {
            loader->loadFile(url, false, true);
            finishRequests();
            time.runFrames(1);
        }
    };

    loadTwice();
    // No answer is set up yet, so both attempts fail. The second one shows that a failure is not
    // remembered.
    EXPECT_EQ(failed.take(), 2);
    EXPECT_EQ(completed.take(), 0);

    server.answer("/texts.json", "{}");
    loadTwice();
    EXPECT_EQ(completed.take(), 2);
    EXPECT_EQ(loader->getTextFileDataByUrl(url), "{}");
    // Two failed requests and one that succeeded. The fourth load completes from what is already
    // held and sends nothing.
    ASSERT_EQ(server.requests().size(), 3U);
    EXPECT_NE(server.requests().back().field("anticache"), "");
}

} // namespace

} // namespace vavar
