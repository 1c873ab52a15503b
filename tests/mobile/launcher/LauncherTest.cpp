/*
 * Boots the whole game on a simulated phone up to a chosen stop and then acts as the player and
 * the phone would: it taps named buttons, lets time run, hides the window or asks for an exit.
 * Results are read from the elements on show, from the host, which holds the error that ended the
 * game, and from the saved state. Time passes only through calls such as until, gone and run, so a
 * check made right after a tap sees the state before any further frame. Some tests replace
 * packaged files or services at boot to provoke a failure.
 */
#include "drive/Elements.h"
#include "environment/BaseEnvironmentMediator.h"
#include "game/dialogs/BragDialog.h"
#include "game/dialogs/BuyBubblesDialog.h"
#include "gamePlatform/CustomizationController.h"
#include "gamePlatform/display/ui/view/UIButton.h"
#include "gamePlatform/managers/SoundManager.h"
#include "harness/BootedGame.h"
#include "mobile/social/FacebookSyncManager.h"
#include "runtime/display/Stage.h"
#include "runtime/timeline/Timeline.h"
#include "support/ExpectedErrors.h"

#include <gmock/gmock.h>

namespace vavar {
namespace {

using testing::HasSubstr;
using Stop = BootSettings::Stop;

// Takes the first element of that name. With none on show, at(0) throws, so a wrong name fails the
// test instead of reading as disabled.
bool isEnabled(BootedGame& game, std::string_view button) {
    return as<UIButton>(drive::elementsNamed(game.phone(), button).at(0).object)->isEnabled();
}

TEST(Launcher, ChoosesTheLanguageAndTheFilesToPreload) {
    EXPECT_EQ(ApplicationLauncherMobile::languageFor("pt-BR"), "pt_PT");
    EXPECT_EQ(ApplicationLauncherMobile::languageFor("zh-Hans"), "en_US");
    // Files are chosen by folder: interface images, sounds and data are loaded ahead, while icons,
    // map backgrounds and streamed sounds wait. "/sounds_stream" begins like "/sounds", so a match
    // on the bare beginning of the address would take in too much.
    for (const char* address : {"/img/gui.png", "/sounds/tap.mp3", "/data/particles/star.pex"}) {
        EXPECT_TRUE(ApplicationLauncherMobile::isPreloaded(address)) << address;
    }
    for (const char* address : {"/img/icons/a.png", "/img/map/bg/1.jpg", "/sounds_stream/a.mp3", "/root.json"}) {
        EXPECT_FALSE(ApplicationLauncherMobile::isPreloaded(address)) << address;
    }
}

TEST(Launcher, TheStageIsUprightWhicheverWayThePhoneIsHeld) {
    BootedGame game({.stop = Stop::atStartScreen, .size = {960, 540}});
    const Stage& stage = game.phone().stage();
    // The height follows from a width of 1024 units: 1024 x 16 / 9 = 1820.44. On a window 960 wide
    // that makes a view port about 1707 high, centred on the 540 of the window, so it reaches
    // beyond both edges.
    EXPECT_NEAR(stage.stageHeight(), 1820.44, 0.01);
    EXPECT_DOUBLE_EQ(stage.viewPort().width, 960);
    EXPECT_NEAR(stage.viewPort().center().y, 270, 0.01);

    game.phone().resize({600, 900});
    EXPECT_EQ(stage.viewPort(), (Rectangle{0, 0, 600, 900}));
    // A window that is upright already is filled exactly: 1024 x 900 / 600 = 1536.
    EXPECT_DOUBLE_EQ(stage.stageHeight(), 1536);
}

TEST(Launcher, APendingSaveIsWrittenOnLeavingAndOnExit) {
    BootedGame game({.stop = Stop::atStartScreen});
    // Each call costs 10 of the 100 cash at the start and leaves a save pending. The three ways of
    // leaving must therefore write 90, 80 and 70; an older figure would show that one of them
    // wrote nothing.
    const auto spend = [&] { game.game().buyController()->buyBubbles(MoneyData("cash", 10)); };
    spend();
    game.phone().host().handle(WindowNotice::hidden);
    EXPECT_EQ(game.saved()["cash"].toInt(), 90);
    spend();
    game.phone().host().requestExit();
    EXPECT_EQ(game.saved()["cash"].toInt(), 80);
    spend();
    game.quit();
    EXPECT_EQ(game.saved()["cash"].toInt(), 70);
}

TEST(Launcher, ASynchronisationHoldsBackTheStartScreen) {
    BootedGame game({.stop = Stop::atStartScreen, .online = true});
    game.tap("fbSyncBtn");
    // Read before any time runs: the start button is locked by the tap itself, not by the dialog
    // that comes later.
    EXPECT_FALSE(isEnabled(game, "startBtn"));
    game.until("sandboxCancel");
    // Cancelling still ends the synchronisation, with a dialog of its own, and has to give the
    // start button back.
    game.tap("sandboxCancel");
    game.until("infoIconDialog");
    EXPECT_TRUE(isEnabled(game, "startBtn"));
}

TEST(Launcher, AnExitDuringASynchronisationEndsTheGameAtOnce) {
    BootedGame game({.stop = Stop::atStartScreen, .online = true});
    game.tap("fbSyncBtn");
    game.until("sandboxCancel");
    // Makes sure that the synchronisation is still under way. Otherwise the exit below would be an
    // ordinary one and prove nothing.
    ASSERT_TRUE(FacebookSyncManager::instance().isProcessing());
    game.phone().host().requestExit();
    EXPECT_TRUE(game.phone().host().hasEnded());
}

TEST(Launcher, PlayOnAMapThatIsAlreadyReadyStillChecksTheGate) {
    BootedGame game({.player = playerAtLevel(41), .stop = Stop::atStartScreen});
    // Even a connection that fails builds the map, under the splash.
    game.tap("fbSyncBtn");
    game.until("infoIconDialog");
    game.tap("close:root");
    game.gone("preloader");
    game.run(1);
    // The map stands ready, but the player has not asked to play, so the gate at level 41 must not
    // have started its lock time.
    EXPECT_TRUE(game.player().levelLockTimes().empty());

    game.tap("startBtn");
    // The tap finds the map built already and must still go through the check that records the
    // lock of level 41.
    EXPECT_TRUE(game.player().levelLockTimes().contains(41));
    EXPECT_TRUE(game.shows("map"));
}

TEST(Launcher, AFramesSoundGoesToTheSoundManager) {
    const BootedGame game({.player = {}, .stop = Stop::atStartScreen});
    // The timeline is not on any stage. Starting the sound of its one frame is enough, because
    // booting has connected timelines to the sound manager.
    make<Timeline>(TimelineConfig{.frames = {{.sound = "Shuffle"}}})->startSound(1);
    EXPECT_TRUE(SoundManager::getInstance().soundIsPlaying("Shuffle"));
}

TEST(Launcher, TheGameHasItsOwnMovesOfferBragAndJingles) {
    const BootedGame game({.stop = Stop::atStartScreen});
    // Compares the registered types, so the test notices when the launcher leaves the platform's
    // own dialogs in place.
    EXPECT_EQ(*CustomizationController::getCustomizationClass("buyMoreTurnsDialog"), typeid(game::BuyBubblesDialog));
    EXPECT_EQ(*CustomizationController::getCustomizationClass("bragDialog"), typeid(game::BragDialog));

    // The jingles share a group, so one ends another.
    SoundManager& sounds = SoundManager::getInstance();
    sounds.playSoundAdv("WinSound");
    EXPECT_TRUE(sounds.soundIsPlaying("WinSound"));
    sounds.playSoundAdv("DramaticGameOver");
    EXPECT_FALSE(sounds.soundIsPlaying("WinSound"));
    EXPECT_TRUE(sounds.soundIsPlaying("DramaticGameOver"));
}

/// Keeps the error reports that the launcher hands over.
struct ErrorReports final : BaseEnvironmentMediator {
    std::vector<std::string> reports;
    void trackError(const std::string& message) override { reports.push_back(message); }

private:
    // Social requests go nowhere, so the error reports are the only thing this mediator records.
    void executeFunction(const SocialRequest&) override {}
};

TEST(Launcher, AnUncaughtErrorIsReportedInItsFirst2048Characters) {
    const ExpectedErrors errors;
    const auto mediator = make<ErrorReports>();
    BootedGame game(
        {.stop = Stop::atStartScreen, .adjustServices = [&](auto& services) { services.socialController = mediator; }});
    // Two bytes a character, so that a cut by bytes would be seen.
    std::string text;
    // Makes 5,000 characters or 10,000 bytes, well over the limit on both counts. The report
    // expected below is 2,048 characters, which are 4,096 bytes.
    for (int i = 0; i < 5000; ++i) {
        text += "\u00e9";
    }
    // Thrown from a scheduled callback, the error comes up inside the game's own loop, where the
    // launcher catches it. Thrown here, it would only fail the test.
    Scheduler::current().post(Callback<>::unowned([text] { throw Error(text); }));
    game.run(0.1);
    ASSERT_EQ(mediator->reports.size(), 1U);
    EXPECT_EQ(mediator->reports[0], text.substr(0, 2 * 2048));
}

// One start-up file to spoil. Without `bytes` the file is absent from the package, otherwise they
// replace its content. The fatal error has to contain both `message` and the file name at the end
// of `address`.
struct BadFile {
    const char* name;
    const char* address;
    std::optional<std::string> bytes;
    const char* message;
};

// GoogleTest finds this by its name and prints the address for a failed case, instead of the raw
// bytes of the struct.
void PrintTo(const BadFile& file, std::ostream* stream) {
    *stream << file.address;
}

/// What the log would print before the line that ends the game.
struct StandardError : Owner {
    StandardError() {
        loggedLines().add({this, [this](LogLevel level, std::string_view line) {
                               // Debug lines are let through unrecorded, so they do not break the
                               // expectation that nothing else was logged.
                               if (level != LogLevel::debug) {
                                   lines.emplace_back(line);
                               }
                           }});
    }

    std::vector<std::string> lines;
};

class BadStartUpFile : public testing::TestWithParam<BadFile> {};

TEST_P(BadStartUpFile, EndsTheGameWithItsNameAndLeavesTheSave) {
    const BadFile& file = GetParam();
    const ExpectedErrors errors;
    // Has to exist before the game, because the lines of interest are logged while it boots.
    StandardError standardError;
    const Value player = playerAtLevel(10);
    BootedGame game({.player = player, .stop = Stop::atLaunch, .files = {{file.address, file.bytes}}});
    const Host& host = game.phone().host();

    // Stopping at launch leaves the boot to this call, which gives the game two seconds to end by
    // itself.
    ASSERT_TRUE(game.phone().runUntil([&] { return host.hasEnded(); }, 2));
    EXPECT_THAT(host.fatalError().value_or(""), HasSubstr(file.message));
    EXPECT_THAT(host.fatalError().value_or(""), HasSubstr(std::filesystem::path(file.address).filename().string()));
    EXPECT_THAT(standardError.lines, testing::IsEmpty());
    game.quit();
    // Compared as a whole: a start that fails must not have rewritten the player's progress with a
    // fresh one.
    EXPECT_EQ(game.saved(), player);
}

// Covers files that are absent, cut off in the middle, and readable but lacking what the game
// needs. The last argument turns `name` into the test's name, which is why those names are plain
// letters.
INSTANTIATE_TEST_SUITE_P(
    , BadStartUpFile,
    testing::Values(BadFile{"NoRoot", "root.json", {}, "Root info file does not loaded correctly!"},
                    BadFile{"TornRoot", "root.json", "{\"server", "Root info file does not loaded correctly!"},
                    BadFile{"ShortRoot", "root.json", R"({"server_url": "", "game_config": "", "asset_url": ""})",
                            "Incorrect root info file!"},
                    BadFile{"NoUi", "data/gui.json.gz", {}, "Cannot read"},
                    BadFile{"NoLocale", "data/locale/locale_en_US.json", {}, "Cannot load"},
                    BadFile{"TornLocale", "data/locale/locale_en_US.json", "{", "Cannot read"},
                    BadFile{"NoConfig", "data/main_config.json", {}, "missing"},
                    BadFile{"EmptyConfig", "data/main_config.json", "{}", "first level"}),
    [](const auto& info) { return info.param.name; });

TEST(Launcher, AMissingFirstLevelEndsTheGameAndCostsNothing) {
    const ExpectedErrors errors;
    BootedGame game({.player = {}, .stop = Stop::atStartScreen, .files = {{"data/levels/001.xml", std::nullopt}}});
    game.tap("startBtn");
    game.run(0.1);
    EXPECT_THAT(game.phone().host().fatalError().value_or(""), HasSubstr("001.xml"));
    game.quit();
    // The start fails while the level is read, before a life is taken or the level is marked as
    // opened.
    EXPECT_EQ(game.saved()["lives"].toInt(), 5);
    EXPECT_FALSE(game.saved()["hasOpenedLevel"].toBool());
}

} // namespace
} // namespace vavar
