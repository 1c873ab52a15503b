/*
 * Takes payments from the player's balances and hands out what was bought. The operations that
 * return a bool test the balance first, then change the goods, and end in `spend`, which takes the
 * money and normally saves the user. Goods are therefore changed before `spend`, so that one save
 * covers both. Booster packs bought by ident take their own path through `buyBoosterPack`.
 */
#include "gamePlatform/controllers/BuyController.h"

#include "gamePlatform/ConfigBubbles.h"
#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/controllers/boosterPrices.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"

namespace vavar {

namespace {

const std::string PURCHASES = "InAppPurchases";

} // namespace

bool BuyController::canAfford(const MoneyData& price) const {
    return player().getMoneyDataByType(price.type())->value() >= price.value();
}

void BuyController::buyBoosterByBubbleIdent(std::string_view ident, BoosterCallback callback) {
    const Ref booster = world().boosterPrototypes()->getProtoByIdent(ident);
    // Does nothing for an unknown booster, one without a price, or one the player still has in
    // stock.
    if (!booster || !booster->price() || player().boosters()->getBoosterByIdent(ident)->num() > 0) {
        return;
    }
    // The captured reference keeps the prototype alive for as long as a dialog holds the purchase.
    const Callback<> purchase{this,
                              [this, booster, callback = std::move(callback)] { buyBoosterPack(*booster, callback); }};
    const std::string& currency = booster->price()->type();
    // Unless instant buying is set, a dialog receives the purchase and only a click is tracked;
    // "complete" is tracked when the purchase runs. With instant buying, a short balance opens the
    // bank for the missing currency instead.
    if (!world().gameSettings()->readBoolean("settings.instantBoosterBuy")) {
        DialogManager::open(DialogBindings::BOOSTER_BUY_DIALOG, false, booster.get(), purchase);
        system().trackEvent(booster->statisticName(), NO_VALUE, PURCHASES, "click", currency);
    } else if (canAfford(*packPrice(*booster))) {
        purchase();
    } else {
        DialogManager::open(DialogBindings::BANK_DIALOG, false, currency);
    }
}

// Does not test the balance itself, so the price must be known to be covered before this runs.
void BuyController::buyBoosterPack(BoosterPrototype& booster, const BoosterCallback& callback) {
    const Ref<MoneyData> price = packPrice(booster);
    player().getMoneyDataByType(price->type())->add(-price->value());
    // A chargeable booster is paid for but adds nothing to the stock here; the callback still
    // receives it.
    if (!booster.chargeable()) {
        player().boosters()->getBoosterByIdent(booster.ident())->add(booster.packSize());
    }
    game().userController()->saveUser();
    game().questsController()->trackProgressRaw(QuestType::BOOSTER_BUY, parseInteger(booster.ident()),
                                                booster.packSize());
    system().trackEvent(booster.statisticName(), price->value(), PURCHASES, "complete", price->type());
    callback(&booster);
}

bool BuyController::buyBoosterPropose(const BoosterPrototype& booster, std::string_view mode) {
    const MoneyData* price = offerPrice(booster, mode);
    if (!price || !canAfford(*price)) {
        return false;
    }
    // Only the free offer uses the extended pack size. The life offer adds one life below, and for
    // the moves offer just the pack is added here.
    const int count = mode == MODE_FREE ? booster.extendedPackSize() : booster.packSize();
    player().boosters()->getBoosterByIdent(booster.ident())->add(count);
    if (mode == MODE_LIFE) {
        player().setLives(player().lives() + 1);
    }
    spend(*price);
    return true;
}

// Refills to the maximum for the given price, however many lives are missing: with a maximum of 5,
// going from 1 or from 4 costs the same.
bool BuyController::buyLives(const MoneyData& price) {
    if (player().lives() >= player().maximumLives() || !canAfford(price)) {
        return false;
    }
    player().setLives(player().maximumLives());
    spend(price);
    return true;
}

bool BuyController::buyUnlimLivesShort(const MoneyData& price) {
    return buyUnlimLives(price, ConfigBubbles::unlimLivesShortAmount.intValue());
}

bool BuyController::buyUnlimLivesLong(const MoneyData& price) {
    return buyUnlimLives(price, ConfigBubbles::unlimLivesLongAmount.intValue());
}

bool BuyController::buyUnlimLives(const MoneyData& price, int minutes) {
    if (!canAfford(price)) {
        return false;
    }
    // The product is formed in 64 bits because a configured amount may be large: 36,000,000
    // minutes are 2,160,000,000 seconds, more than a 32-bit int holds.
    game().userController()->addGodModeSeconds(saturate(std::int64_t{minutes} * 60));
    spend(price);
    return true;
}

bool BuyController::buyUnlock(const MoneyData& price) {
    if (!canAfford(price)) {
        return false;
    }
    // Skips the save, but coins spent here still count towards the quests.
    spend(price, false);
    system().trackEvent("Unlock", price.value(), PURCHASES, "complete", price.type());
    return true;
}

bool BuyController::pay(const MoneyData& price) {
    if (!canAfford(price)) {
        return false;
    }
    spend(price);
    return true;
}

// Callers test the balance before they change any goods, since a throw from here would come after
// those changes.
void BuyController::spend(const MoneyData& price, bool commit) {
    if (!canAfford(price)) {
        throw Error("Not enough");
    }
    // Widened before the minus sign, so that negating cannot overflow an int.
    player().getMoneyDataByType(price.type())->add(-std::int64_t{price.value()});
    if (commit) {
        game().userController()->saveUser();
    }
    if (price.type() == MoneyData::TYPE_COIN) {
        game().questsController()->trackProgressRaw(QuestType::COIN_SPEND, 0, price.value());
    }
}

} // namespace vavar
