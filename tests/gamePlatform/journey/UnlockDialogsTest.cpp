/*
 * Plays through the dialog that announces something newly unlocked and through the gate dialog
 * that holds a player before level 41. The tests tap named elements of a booted game and let time
 * pass, then read the result from the open dialogs, the player's cash, the gate status and the
 * sandbox journal of outgoing calls. The journal keeps growing during a test, so its counts are
 * totals and the order of the steps matters.
 */
#include "gamePlatform/display/windows/base/LayoutDialog.h"
#include "gamePlatform/utils/translate.h"
#include "harness/BootedGame.h"
#include "runtime/io/FileSystem.h"
#include "sandbox/Sandbox.h"

#include <gmock/gmock.h>

namespace vavar {
namespace {

using testing::SizeIs;

std::vector<std::string> calls(const Journal::Pattern& pattern) {
    return Sandbox::installed()->journal.lines(pattern);
}

void announce(const std::string& type, const std::string& value) {
    DialogManager::open(DialogBindings::UNLOCK_DIALOG, false, type, value, "Title", "Upper", "Lower", true, true);
}

TEST(UnlockDialog, SharingWaitsForAConnectionAndClosingSharesNothing) {
    BootedGame game({.online = true});
    announce("booster", "12");
    game.tap("continueButton");
    EXPECT_TRUE(DialogManager::isEmpty());

    announce("location", "pond");
    game.tap("share");
    EXPECT_TRUE(DialogManager::isDialogOpen("unlockDialog"));
    game.tap("fbSyncBtn");
    game.until("sandboxConfirm");
    EXPECT_TRUE(DialogManager::isDialogOpen("fbConnectLoadginDialog"));
    game.tap("sandboxConfirm");
    game.until("infoIconDialog");
    game.run(2);
    for (const auto* key : {"unlockDialog", "fbSyncMotivationDialog", "fbConnectLoadginDialog"}) {
        EXPECT_FALSE(DialogManager::isDialogOpen(key)) << key;
    }
    // Each total is 1 although a booster was announced first, so closing that dialog with
    // continueButton sent none of these calls.
    EXPECT_THAT(calls({"social POST me/vavarurira"}), SizeIs(1));
    EXPECT_THAT(calls({"social POST", "Lily"}), SizeIs(1));
    EXPECT_THAT(calls({"/pst/", "st1=explicit", "st2=unlock", "st3=10"}), SizeIs(1));
    EXPECT_THAT(calls({"/player/rewardUnlock"}), SizeIs(1));

    announce("amulet", "1");
    game.tap("share");
    game.run(1);
    // Still the one call that the location earned; a second line here would mean the amulet was
    // rewarded too.
    EXPECT_THAT(calls({"/player/rewardUnlock"}), SizeIs(1)) << "an amulet earns none";
}

TEST(UnlockDialog, EveryBoosterAndRegionHasItsTextsAndPicture) {
    BootedGame game({.stop = BootSettings::Stop::atStartScreen});
    std::vector<std::string> things{"booster_11", "booster_12", "booster_13", "booster_14"};
    for (int level = 1; level <= 240; ++level) {
        EXPECT_TRUE(ITranslator::current()->hasLocale("level_names", std::to_string(level))) << level;
        // A level that belongs to no region gives an empty string and adds nothing to the list.
        if (const std::string region = game.world().gatesSettings()->getLocationByLevel(level); !region.empty()) {
            things.push_back("location_" + region);
        }
    }
    for (const std::string& thing : things) {
        EXPECT_TRUE(ITranslator::current()->hasLocale("unlock_window", "title_" + thing)) << thing;
        EXPECT_TRUE(ITranslator::current()->hasLocale("unlock_window", "upper_text_" + thing)) << thing;
        // The image entry is a text that holds a package path, so the file behind it is looked up
        // as well.
        EXPECT_TRUE(FileSystem::current().package().exists(translate("unlock_window", "image_" + thing))) << thing;
    }
}

/// The gate before level 41, whose first dialog has been closed.
class Gate : public testing::Test {
protected:
    // Members are initialised before this body runs, so the game is already booted here although
    // it is declared last.
    Gate() { game.tap("close:root"); }

    // A second call while a gate dialog is open queues another one. The default price of 10 is
    // within the 100 cash the player starts with.
    Ref<LayoutDialog> open(Milliseconds timeLeft, int price = 10) {
        return as<LayoutDialog>(
            DialogManager::open(DialogBindings::LOCK_DIALOG, true, game.level(41), timeLeft, price));
    }

    std::string countdown() {
        return fmt::format("{}:{}:{}", game.textOf("hoursTf"), game.textOf("minutesTf"), game.textOf("secondsTf"));
    }

    BootedGame game{{.player = playerAtLevel(41), .online = true}};
};

TEST_F(Gate, CountsDownByTheClockAlsoInTheBackgroundAndInTheQueue) {
    const auto first = open(3'725'900);
    EXPECT_EQ(countdown(), "01:02:05");
    open(100'000);
    // 124 s away and 1.5 s running take 125.5 s off 3,725.9 s, which leaves 3,600.4 s, shown as
    // 01:00:00. The queued dialog had just 100 s, so it runs out while it waits.
    game.phone().away(124);
    game.run(1.5);
    EXPECT_EQ(countdown(), "01:00:00");

    first->close();
    EXPECT_FALSE(game.shows("lockDialog"));
    EXPECT_TRUE(game.shows("unlockDialog"));
    EXPECT_EQ(game.level(41)->gateStatus(), UserLevelGateStatus::ABSENT);
}

TEST_F(Gate, EveryNumberStaysOnItsPlate) {
    // 172,800,000,000 ms does not fit a 32-bit int, so the factor is a Milliseconds before it is
    // multiplied.
    constexpr Milliseconds DAYS_2000 = 2000 * Milliseconds{86'400'000};
    const auto dialog = open(DAYS_2000);
    EXPECT_EQ(countdown(), "48000:00:00");
    for (const char* name : {"hoursTf", "minutesTf", "secondsTf"}) {
        const UIComponent& number = *dialog->layout()->child(name);
        const auto& plate = *as<Control>(number.parent());
        // Measured in the plate's own coordinates, so 0 and the plate's width are the edges the
        // number must stay between.
        const Rectangle shown = number.getBounds(&plate);
        EXPECT_GE(shown.x, 0) << name;
        EXPECT_LE(shown.x + shown.width, plate.size().width) << name;
    }
}

TEST_F(Gate, IsNeverChargedForOnceItIsOpen) {
    open(500'000);
    open(500'000);
    // Three helpers arrive while the dialog is already up; a purchase would still have left 90
    // cash instead of 100.
    game.player().unlockHelpers() = {"a", "b", "c"};
    game.tap("buy");
    EXPECT_EQ(game.cash(), 100);
    EXPECT_FALSE(game.shows("lockDialog")) << "the queued one has nothing to sell either";
    game.tap("continueButton");
    EXPECT_TRUE(DialogManager::isEmpty());
}

TEST_F(Gate, ShowsKnownHelpersAndSendsAPlayerWhoIsShortToTheBank) {
    game.player().unlockHelpers() = {"stranger", "0"};
    // The price is one more than the player's 100 cash, so the tap on buy further down has to lead
    // to the bank and leave the gate locked.
    const auto dialog = open(500'000, 101);
    const auto showsKey = [&](std::string_view place) { return dialog->layout()->child(place)->child("iconLife"); };
    // The first place loses its key icon with a delay, hence the wait. The second keeps the icon
    // but is ticked all the same.
    EXPECT_TRUE(game.phone().runUntil([&] { return !showsKey("avatarPlace1"); }, 1));
    EXPECT_TRUE(showsKey("avatarPlace2"));
    EXPECT_TRUE(game.shows("friendCheck2"));

    game.tap("buy");
    EXPECT_TRUE(DialogManager::isDialogOpen("bankDialog"));
    EXPECT_TRUE(DialogManager::isDialogOpen("lockDialog"));
    EXPECT_EQ(game.level(41)->gateStatus(), UserLevelGateStatus::LOCKED);
}

} // namespace
} // namespace vavar
