/*
 * Copies the player's state into the UI's text variables. The constructor can run before the
 * player exists: it waits for the world to report the player as added, and then subscribes to the
 * changes of money, boosters and levels. The show methods read the current state afresh instead of
 * taking it from an event, so showAll() can call them too. It needs the player and the prototypes
 * to be in place.
 */
#include "gamePlatform/controllers/UIVariablesController.h"

#include "gamePlatform/data/WorldData.h"
#include "gamePlatform/display/ui/managers/UIVariablesManager.h"
#include "gamePlatform/utils/translate.h"

#include <fmt/core.h>

namespace vavar {

namespace {

void show(std::string_view variable, const Value& value) {
    UIVariablesManager::current().setVariable(variable, value);
}

void showBooster(const std::string& ident, int count) {
    // A count of 0 is shown as a plus sign, any other as the number itself: 3 gives 3.
    show(std::string(UIVariablesController::TEXTVAR_BOOSTER_AMOUNT_PREFIX) + ident, count == 0 ? Value("+") : count);
}

} // namespace

UIVariablesController::UIVariablesController(SystemController& system) : PlatformController(system) {
    world().addEventListener(DataBaseEvent::ADDED, {this, &UIVariablesController::onAdded});
}

void UIVariablesController::showAll() {
    showMoney();
    showStars();
    // A booster that the player has never held has no record yet.
    for (const auto& booster : world().boosterPrototypes()->childrenOf<BoosterPrototype>()) {
        // This pass must come before showBoosters(), which overwrites the entries that have a
        // record. In the reverse order a held count of 3 would turn back into a plus sign.
        showBooster(booster->ident(), 0);
    }
    showBoosters();
}

void UIVariablesController::onAdded(Event& event) {
    // Other children added to the world raise this event as well, and are ignored.
    if (event.target() == world().god()) {
        world().addEventListener(MoneyDataEvent::MONEY_VALUE_CHANGE, {this, &UIVariablesController::showMoney});
        player().boosters()->addEventListener(Event::CHANGE, {this, &UIVariablesController::showBoosters});
        player().levels()->addEventListener(Event::CHANGE, {this, &UIVariablesController::showStars});
    }
}

void UIVariablesController::showMoney() {
    show(TEXTVAR_CASH, player().getMoneyDataByType(MoneyData::TYPE_CASH)->value());
    show(TEXTVAR_COIN, player().getMoneyDataByType(MoneyData::TYPE_COIN)->value());
    // The text stands for exact equality. With a maximum of 5, 5 lives show the text, while 4 or 6
    // show the number.
    const bool full = player().lives() == player().maximumLives();
    show(TEXTVAR_LIVES, full ? Value(translate("general", "lives_at_max")) : player().lives());
}

void UIVariablesController::showStars() {
    show(TEXTVAR_STARS, fmt::format("{}/{}", player().stars(), world().levelPrototypes()->totalStars()));
}

void UIVariablesController::showBoosters() {
    for (const auto& booster : player().boosters()->list()) {
        showBooster(booster->ident(), booster->num());
    }
}

} // namespace vavar
