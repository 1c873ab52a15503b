#pragma once

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/utils/PropertyFiles.h"
#include "runtime/base/Log.h"
#include "runtime/base/Strings.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/curl/CurlHttpClient.h"
#include "sandbox/Sandbox.h"
#include "statistic/StatisticManager.h"
#include "support/Folders.h"
#include "support/data/TestWorld.h"
#include "support/display/TestStage.h"

namespace vavar {

/// A new player on a phone with the sandbox, whose questions are answered as `confirms` says.
struct SandboxedPhone {
    SandboxedPhone() {
        PropertyFiles::add(PropertyFiles::SKIN, *files.package().read("skin.properties"));
        ApplicationProperties::BASE_SERVER_URL = sandbox->server.address();
        ApplicationProperties::LOCAL_TOKEN.clear();
        StatisticManager::reset();
        StatisticManager::changeEndpoint({.host = sandbox->server.host()});
        StatisticManager::initBaseTracking({.uid = "77"});
    }
    ~SandboxedPhone() { StatisticManager::reset(); }

    /// Lets a second pass, which is ample for any exchange with the sandbox.
    void settle() { stage.run(1); }
    [[nodiscard]] std::size_t received(const Journal::Pattern& pattern) const {
        return sandbox->journal.lines(pattern).size();
    }

    /// The log, the journal and every file in the data directory, the sandbox's included.
    [[nodiscard]] std::string everythingWritten(const LogCapture& log) const {
        std::string written = join(log.lines(), "\n") + join(sandbox->journal.lines(), "\n");
        for (const std::string& file : files.storage().list()) {
            written += *files.storage().read(file);
        }
        return written;
    }

    TestStage stage;
    TemporaryFolder storage;
    FileSystem files{builtPackage(), storage.path()};
    CurlHttpClient http{CurlHttpClient::VIRTUAL_TIME_PATIENCE};
    TestWorld game = TestWorld::packaged();

    /// Starts the sandbox anew on the same files, as the next run of the game does.
    void restartSandbox() {
        sandbox.reset();
        sandbox.emplace(ask());
        ApplicationProperties::BASE_SERVER_URL = sandbox->server.address();
        StatisticManager::changeEndpoint({.host = sandbox->server.host()});
    }

    bool confirms = true;
    /// While it is set, a question waits for the test to answer it.
    bool holdsAnswers = false;
    Callback<bool> heldAnswer;
    int questions = 0;
    std::optional<Sandbox> sandbox{std::in_place, ask()};

private:
    Ask ask() {
        return [this](const Question&, const Callback<bool>& answer) {
            ++questions;
            if (holdsAnswers) {
                heldAnswer = answer;
            } else {
                answer(confirms);
            }
        };
    }
};

} // namespace vavar
