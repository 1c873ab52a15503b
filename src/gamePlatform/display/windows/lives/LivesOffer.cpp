/*
 * Ties a configured price to the BuyController method that spends it, so that all offers take one
 * path: price, purchase, then tracking and sound. The price is read from its config entry on each
 * call, so a label and a later purchase each use the value of their own moment.
 */
#include "gamePlatform/display/windows/lives/LivesOffer.h"

#include "gamePlatform/ConfigBubbles.h"
#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/managers/SoundManager.h"
#include "gamePlatform/utils/translate.h"

namespace vavar {

const LivesOffer LivesOffer::REFILL{ConfigBubbles::livesCost, &BuyController::buyLives, "lives"};
const LivesOffer LivesOffer::UNLIMITED_SHORT{ConfigBubbles::unlimLivesShortCost, &BuyController::buyUnlimLivesShort,
                                             "unlim_lives_short"};
const LivesOffer LivesOffer::UNLIMITED_LONG{ConfigBubbles::unlimLivesLongCost, &BuyController::buyUnlimLivesLong,
                                            "unlim_lives_long"};

Ref<MoneyData> LivesOffer::getCost() const {
    return make<MoneyData>(MoneyData::TYPE_CASH, cost.intValue());
}

std::string LivesOffer::label() const {
    return fmt::format("{} {}", translate("buttons", "buy"), cost.intValue());
}

bool LivesOffer::buy() const {
    GameController& game = *GameController::current();
    const Ref<MoneyData> price = getCost();
    // The money check comes first and short-circuits: the purchase method isn't called if the
    // check fails. Either failure leaves without tracking or sound.
    if (!game.checkMoney(*price) || !std::invoke(purchase, game.buyController(), *price)) {
        return false;
    }
    SystemController::current()->trackEvent(std::string(statisticName), price->value(), "InAppPurchases", "complete",
                                            price->type());
    SoundManager::getInstance().playSoundAdv("Cash");
    return true;
}

} // namespace vavar
