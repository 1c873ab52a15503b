/*
 * Takes the noted unlocks off the player, turns each into the texts of a dialog, opens the dialogs
 * in order and saves once at the end. With nothing noted it neither opens nor saves.
 */
#include "gamePlatform/controllers/unseenUnlocks.h"

#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/utils/translate.h"

namespace vavar {

namespace {

constexpr std::string_view TEXTS = "unlock_window";

// The defaults suit all unlocks but amulets, which turn the fireworks off.
struct UnlockDialog {
    std::string title;
    std::string upperText;
    std::string lowerText;
    bool fireworks = true;
    bool present = false;
};

/// A sharing reward for the unlock puts a present into its dialog, which the lower text explains.
UnlockDialog describe(const WorldData& world, const UnlockNews& unlock) {
    if (unlock.type == "amulet") {
        const bool present = world.sharingRewardData()->getRewardFor("amulet_" + unlock.ident);
        return {
            .title = translate("amulets", "title_" + unlock.ident),
            .upperText = translate("amulets", "descr_" + unlock.ident),
            .lowerText = present ? translate(TEXTS, "lower_text_amulet") : "",
            .fireworks = false,
            .present = present,
        };
    }
    // A boss is an obstacle, with its texts.
    const std::string key = (unlock.type == "boss" ? "obstacle" : unlock.type) + "_" + unlock.ident;
    // A boss with the ident "7" has the key "obstacle_7", so it shares its sharing reward and its
    // texts, such as "title_obstacle_7", with the obstacle of that ident.
    const bool present = world.sharingRewardData()->getRewardFor(key);
    return {
        .title = translate(TEXTS, "title_" + key),
        .upperText = translate(TEXTS, "upper_text_" + key),
        .lowerText = present ? translate(TEXTS, "lower_text") : "",
        .present = present,
    };
}

} // namespace

void showUnseenUnlocks(SystemController& system) {
    std::vector<UnlockNews>& unseen = system.player()->unseenUnlocks();
    if (unseen.empty()) {
        return;
    }
    // The player's list is emptied before the first dialog opens, and the loop runs over the
    // entries taken out. An unlock noted meanwhile cannot disturb the loop and waits for the next
    // call.
    for (const UnlockNews& unlock : std::exchange(unseen, {})) {
        const UnlockDialog dialog = describe(*system.worldData(), unlock);
        DialogManager::open(DialogBindings::UNLOCK_DIALOG, true, unlock.type, unlock.ident, dialog.title,
                            dialog.upperText, dialog.lowerText, dialog.fireworks, dialog.present);
    }
    // The save comes after the list was emptied, so the saved state no longer holds these unlocks.
    system.gameController()->userController()->saveUser();
}

} // namespace vavar
