#include "gamePlatform/controllers/welcomeGifts.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "runtime/base/Log.h"

namespace vavar {
namespace {

/// The gift's flag, if it has one, is set in the same write as the gift.
void give(SystemController& system, const std::string& dialogType, std::string_view reward,
          const Value& flag = Value::object()) {
    UserController& user = *system.gameController()->userController();
    const RewardPrototype* gift = system.worldData()->rewardPrototypes()->getProtoByIdent(reward);
    const bool held = user.journal().credit([&] {
        system.player()->readExternal(flag);
        if (gift) {
            user.takeRewardList(gift->reward());
        }
    });
    // No one outside hears of a gift: one that is not on disk yet stays in this run's memory, with
    // its flag, until a later write holds, and the dialog shows what the player has.
    if (!held) {
        logWarning("The {} gift is not on disk yet", reward);
    }
    DialogManager::open(DialogBindings::BONUS_DIALOG, true, dialogType);
}

} // namespace

void giveNewcomerGift(SystemController& system) {
    if (!ApplicationProperties::IS_MOBILE) {
        give(system, "newbie", "welcome_gift");
    }
}

void giveNoLivesGiftIfDue(SystemController& system) {
    UserData& player = *system.player();
    if (!ApplicationProperties::IS_MOBILE && player.lives() == 0 && !player.hasWelcomeGift()) {
        give(system, "no_lives", "welcome_gift2", Value::object({{"hasWelcomeGift", true}}));
    }
}

} // namespace vavar
