/*
 * Works out what a booster pack costs, alone or as part of an offer.
 */
#include "gamePlatform/controllers/boosterPrices.h"

#include "gamePlatform/controllers/BuyController.h"

namespace vavar {

Ref<MoneyData> packPrice(const BoosterPrototype& booster) {
    // Multiplied in 64 bits, since 50,000 times 50,000 already exceeds a 32-bit int.
    return make<MoneyData>(booster.price()->type(), std::int64_t{booster.price()->value()} * booster.packSize());
}

const MoneyData* offerPrice(const BoosterPrototype& booster, std::string_view mode) {
    if (mode == BuyController::MODE_BUBBLES) {
        return booster.pricePackPlusBubbles();
    }
    if (mode == BuyController::MODE_LIFE) {
        return booster.pricePackPlusLife();
    }
    // An unknown mode yields null, so callers must check the result.
    return mode == BuyController::MODE_FREE ? booster.pricePackPlusOne() : nullptr;
}

} // namespace vavar
