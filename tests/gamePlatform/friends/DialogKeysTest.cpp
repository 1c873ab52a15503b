/*
 * Boots the game as far as the start screen, then looks up a fixed list of dialog keys in
 * CustomizationController and expects each lookup to yield something that counts as true. No
 * dialog is opened, so a pass shows that the keys resolve, not that their dialogs can be built.
 */
#include "harness/BootedGame.h"

#include <gtest/gtest.h>

namespace vavar {
namespace {

TEST(DialogKeys, EachHasADialogOnceTheGameHasStarted) {
    // The lookups below are static calls that do not mention this object; it is here for the boot
    // it performs.
    const BootedGame game({.stop = BootSettings::Stop::atStartScreen});
    for (const char* key : {"messageDialog",
                            "infoIconDialog",
                            "settingsPanelDialog",
                            "startLevelDialog",
                            "lockDialog",
                            "unlockDialog",
                            "tutorialDialog",
                            "buyMoreTurnsDialog",
                            "reviveDialog",
                            "endLevelDialog",
                            "boosterBuyDialog",
                            "boosterProposeDialog",
                            "bankDialog",
                            "offerDialog",
                            "getMoreLivesDialog",
                            "buyUnlimLivesDialog",
                            "godModeActivationShowoff",
                            "bonusDialog",
                            "dailyDialog",
                            "mailboxDialog",
                            "rewardDialog",
                            "questsDialog",
                            "crossPormoDialog",
                            "fbSyncMotivationDialog",
                            "fbConnectLoadginDialog",
                            "friendsSelectDialog",
                            "inviteFriendsDialog",
                            "sendGiftDialog",
                            "bragDialog"}) {
        // EXPECT lets the loop go on after a miss, so one run names each key that has no class.
        EXPECT_TRUE(CustomizationController::getCustomizationClass(key)) << key;
    }
}

} // namespace
} // namespace vavar
