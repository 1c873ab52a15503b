#include "gamePlatform/controllers/welcomeGifts.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"

namespace vavar {
namespace {

void give(SystemController& system, const std::string& dialogType, std::string_view reward) {
    UserController& user = *system.gameController()->userController();
    DialogManager::open(DialogBindings::BONUS_DIALOG, true, dialogType);
    if (const RewardPrototype* gift = system.worldData()->rewardPrototypes()->getProtoByIdent(reward)) {
        user.takeRewardList(gift->reward());
    }
    user.saveUser();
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
        player.readExternal(Value::object({{"hasWelcomeGift", true}}));
        give(system, "no_lives", "welcome_gift2");
    }
}

} // namespace vavar
