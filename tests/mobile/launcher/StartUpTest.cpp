/*
 * Checks what the game makes of its surroundings and of a saved state when it starts. The first
 * tests look at the settings, which are static and outlive a test, so one puts them back and
 * another dirties them on purpose. The later ones boot a game from a damaged player record, look
 * at the running game, and then quit it to see what is written back.
 */
#include "environment/EnvironmentData.h"
#include "gamePlatform/ApplicationProperties.h"
#include "harness/BootedGame.h"
#include "mobile/launcher/ApplicationLauncher.h"
#include "runtime/base/Json.h"
#include "runtime/base/Log.h"
#include "runtime/base/Scheduler.h"
#include "runtime/io/Files.h"

#include <gmock/gmock.h>

namespace vavar {
namespace {

using testing::HasSubstr;
using Stop = BootSettings::Stop;

/// A launcher whose host has handed it an environment of its own.
class HostedLauncher final : public ApplicationLauncher {
public:
    using ApplicationLauncher::initEnvironment;
};

TEST(StartUp, TheHostsEnvironmentReachesTheSettings) {
    using Settings = ApplicationProperties;
    // The settings are shared by the whole process. They are kept here and restored in the last
    // statement, so that tests run later do not see this user and token.
    const auto kept = std::tuple(Settings::USER_UID, Settings::LOCAL_TOKEN, Settings::CLIENT_VERSION,
                                 Settings::FAN_PAGE_URL, Settings::ENVIRONMENT_CONFIG);
    VirtualClock clock;
    // No game is booted here, so the test brings the clock and the scheduler that the launcher
    // runs on.
    Scheduler scheduler(clock);
    const auto environment = make<EnvironmentData>();
    environment->clientVersion = "7";
    environment->locAccessToken = "token";
    environment->funPageURL = "https://fans.vavarurira.invalid/garden";
    environment->ENVIRONMENT_CONFIG = 5;
    // The user's id is not a field of its own in the environment: USER_UID is read from the "id"
    // in here.
    environment->USER_SOCIAL_DATA = Value::object({{"id", "u1"}});
    const auto launcher = make<HostedLauncher>();
    launcher->setEnvironmentData(environment);
    launcher->overrideRootFile("root.json");
    launcher->initEnvironment();

    EXPECT_EQ(std::tuple(Settings::USER_UID, Settings::LOCAL_TOKEN, Settings::CLIENT_VERSION, Settings::FAN_PAGE_URL,
                         Settings::ENVIRONMENT_CONFIG),
              std::tuple("u1", "token", "7", "https://fans.vavarurira.invalid/garden", 5U));
    std::tie(Settings::USER_UID, Settings::LOCAL_TOKEN, Settings::CLIENT_VERSION, Settings::FAN_PAGE_URL,
             Settings::ENVIRONMENT_CONFIG) = kept;
}

TEST(StartUp, ThePhoneIsItsOwnHost) {
    // A value from an earlier run, as it were. Booting has to overwrite it, even though the phone
    // has no fan page to put there.
    ApplicationProperties::FAN_PAGE_URL = "left from before";
    const BootedGame game({.stop = Stop::atStartScreen});
    EXPECT_EQ(ApplicationProperties::REMOTE_HOST_URL, ApplicationProperties::REMOTE_ASSETS_URL);
    EXPECT_EQ(ApplicationProperties::FAN_PAGE_URL, "");
    EXPECT_EQ(ApplicationProperties::ENVIRONMENT_CONFIG, 0x7FFF'FFFFU);
}

// Picks the warnings out of the captured lines, in the order in which they were logged. They are
// copies, so the capture can go on growing.
std::vector<std::string> warningsOf(const LogCapture& log) {
    std::vector<std::string> warnings;
    std::ranges::copy_if(log.lines(), std::back_inserter(warnings),
                         [](const std::string& line) { return line.find("WARNING!") != std::string::npos; });
    return warnings;
}

TEST(StartUp, ARecordWithoutItsIdentIsPassedOverAndTheRestOfThePlayerKept) {
    Value player = playerAtLevel(10, *parseJson(R"({
        "boosters": [{"ident": "12", "num": 3}, {"num": 9}],
        "amulets": [{"cooldown": 5}],
        "gifts": [{"mid": "m1", "lives": 1}, {"lives": 2}]})"));
    // Puts a level without an ident between levels 2 and 3, so the test shows that those behind it
    // are still read.
    player.at("levels").editItems().insert(player.at("levels").editItems().begin() + 2,
                                           *parseJson(R"({"points": 900, "starsNum": 3})"));
    const LogCapture log;
    BootedGame game({.player = player, .stop = Stop::atStartScreen});

    // The record passed over does not shift the others: ten levels remain and the last is still
    // number 10.
    EXPECT_EQ(game.player().levels()->last()->proto()->number(), 10);
    EXPECT_EQ(game.cash(), 100);
    EXPECT_EQ(game.player().boosters()->getBoosterByIdent("12")->num(), 3);
    EXPECT_NE(game.player().gifts()->getById("m1"), nullptr);
    EXPECT_EQ(game.player().gifts()->numChildren(), 1);
    const std::vector<std::string> warnings = warningsOf(log);
    // One warning for each faulty record, in the order levels, boosters, amulets, gifts. Asserted
    // first, because the lines below index into the list.
    ASSERT_EQ(warnings.size(), 4) << testing::PrintToString(warnings);
    EXPECT_THAT(warnings[0], HasSubstr(R"("levels" without its "ident" is passed over: {"points":900,"starsNum":3})"));
    EXPECT_THAT(warnings[1], HasSubstr(R"("boosters" without its "ident" is passed over: {"num":9})"));
    EXPECT_THAT(warnings[2], HasSubstr(R"("amulets" without its "ident")"));
    EXPECT_THAT(warnings[3], HasSubstr(R"("gifts" without its "mid")"));

    // What was kept is saved, and nothing was set aside.
    game.quit();
    const Value saved = game.saved();
    EXPECT_EQ(saved["levels"].size(), 10U);
    EXPECT_EQ(saved["coin"], 1000);
    for (const Value& booster : saved["boosters"].items()) {
        EXPECT_TRUE(booster["ident"].hasValue()) << toJson(booster);
    }
    // Still four: quitting and saving did not come across a faulty record again.
    EXPECT_EQ(warningsOf(log).size(), 4U);
}

TEST(StartUp, ASavedStateThatNamesALevelTwiceKeepsTheBestOfItAndOpensOnTheMap) {
    // Level 2 is best in points in one record and best in stars in the other, so neither record
    // can simply be chosen.
    const Value player = *parseJson(R"({"lives": 5, "levels": [
        {"ident": "1", "points": 9000, "starsNum": 3}, {"ident": "1", "points": 0, "starsNum": 0},
        {"ident": "2", "points": 5000, "starsNum": 1}, {"ident": "2", "points": 100, "starsNum": 3}]})");
    BootedGame game({.player = player, .stop = Stop::inGame});
    EXPECT_TRUE(game.shows("map")) << "not inside level 1";
    game.quit();
    // Points and stars are each taken at their best: 5,000 from the first record of level 2 and 3
    // stars from the second. Level 3 is added because level 2 has been won.
    EXPECT_EQ(game.saved()["levels"], *parseJson(R"([{"ident": "1", "points": 9000, "starsNum": 3, "attempts": 0},
                                                     {"ident": "2", "points": 5000, "starsNum": 3, "attempts": 0},
                                                     {"ident": "3", "points": 0, "starsNum": 0, "attempts": 0}])"));
}

} // namespace
} // namespace vavar
