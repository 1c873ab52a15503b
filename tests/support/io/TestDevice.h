#pragma once

#include "runtime/base/VirtualTime.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/curl/CurlHttpClient.h"
#include "support/Folders.h"

namespace vavar {

/// Virtual time, an empty package to write into, an empty storage directory and a network for
/// reaching a `TestServer`. Keep one in a fixture, or derive the fixture from it.
struct TestDevice {
    TestDevice() : files(package.path(), storage.path()) {}
    /// With another package, such as `builtPackage()`.
    explicit TestDevice(const std::filesystem::path& packageFolder) : files(packageFolder, storage.path()) {}

    /// Runs the loop until every request, and every one that its answer led to, is answered.
    void finishRequests() {
        time.settle();
        while (http.requestsInFlight() > 0) {
            time.pass(CurlHttpClient::POLL_PERIOD);
        }
    }

    VirtualTime time;
    TemporaryFolder package;
    TemporaryFolder storage;
    FileSystem files;
    CurlHttpClient http{CurlHttpClient::VIRTUAL_TIME_PATIENCE};
};

} // namespace vavar
