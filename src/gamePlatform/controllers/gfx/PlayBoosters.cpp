/*
 * Runs the boosters of the current game and keeps two shown variables in step with it: the charge,
 * and the list of active boosters. A press uses stock first, then a full charge, and otherwise
 * starts a purchase that comes back through `runPaid`. The game's own events then update the list
 * and the charge. `follow` must be called for each new game, before any press.
 */
#include "gamePlatform/controllers/gfx/PlayBoosters.h"

#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/controllers/UIVariablesController.h"
#include "gamePlatform/data/quests/QuestType.h"
#include "gamePlatform/display/ui/managers/UIVariablesManager.h"
#include "gamePlatform/managers/SoundManager.h"
#include "runtime/base/Strings.h"

#include <algorithm>

namespace vavar {

void PlayBoosters::follow(IGamePrototype& game) {
    _game = &game;
    game.addEventListener(GamePrototypeEvent::GAME_PROTOTYPE_BOOSTER_SELECT, {this, &PlayBoosters::onSelect});
    game.addEventListener(GamePrototypeEvent::GAME_PROTOTYPE_BOOSTER_USE, {this, &PlayBoosters::onUse});
    game.addEventListener(GamePrototypeEvent::GAME_PROTOTYPE_BOOSTER_CHARGE_CHANGE, {this, &PlayBoosters::onCharge});
}

// Both values are written together, so call it after a change to either.
void PlayBoosters::publish() const {
    UIVariablesManager& variables = UIVariablesManager::current();
    variables.setVariable(UIVariablesController::TEXTVAR_CURRENT_BOOSTER_CHARGE, _currentBoosterCharge);
    variables.setVariable(UIVariablesController::TEXTVAR_ACTIVE_BOOSTERS, join(_activeBoosters, ","));
}

void PlayBoosters::press(std::string_view ident) {
    BoosterPrototype* booster = world().boosterPrototypes()->getProtoByIdent(ident);
    if (!booster || !_game || !_game->checkBooster(ident)) {
        return;
    }
    if (player().boosters()->getBoosterByIdent(ident)->num() > 0) {
        runPaid(booster);
    } else if (booster->chargeable() && isCharged()) {
        // The charge is spent and shown before the booster runs, so charge that the run itself
        // earns counts from zero.
        _currentBoosterCharge = 0;
        publish();
        run(*booster, "charge");
    } else {
        game().buyController()->buyBoosterByBubbleIdent(ident, {this, &PlayBoosters::runPaid});
    }
}

void PlayBoosters::onSelect(GamePrototypeEvent& event) {
    _activeBoosters.push_back(event.ident());
    publish();
}

void PlayBoosters::onUse(GamePrototypeEvent& event) {
    // Only the first match is removed, so a booster selected twice stays listed once. An ident
    // that is not listed is ignored.
    if (const auto active = std::ranges::find(_activeBoosters, event.ident()); active != _activeBoosters.end()) {
        _activeBoosters.erase(active);
    }
    publish();
}

void PlayBoosters::onCharge(GamePrototypeEvent& event) {
    // Remembered before the update, so that the sound and the event mark the moment of filling and
    // do not repeat while the charge stays full.
    const bool wasCharged = isCharged();
    const int charge = event.charge().num.value_or(_currentBoosterCharge + 1);
    // With a total of 10 and a charge of 9, an event without a number gives 10, and one with 14 is
    // cut to 10.
    _currentBoosterCharge = std::min(charge, level().boosterChargesTotal());
    publish();
    if (isCharged() && !wasCharged) {
        SoundManager::getInstance().playSound("rocket_ready");
        system().trackEvent("rocket", NO_VALUE, "Booster_Charge");
    }
}

void PlayBoosters::runPaid(BoosterPrototype* booster) {
    // A purchase answers by callback, so the game is checked again here.
    if (!_game) {
        return;
    }
    // A chargeable booster that was just bought has no stock to take from.
    if (UserBoosterData* stock = player().boosters()->getBoosterByIdent(booster->ident()); stock->num() > 0) {
        stock->add(-1);
        // Saved before the run: with 3 in stock, 2 are on record by the time the booster acts.
        game().userController()->saveUser();
    }
    run(*booster, "buy");
}

void PlayBoosters::run(const BoosterPrototype& booster, const std::string& source) {
    _game->runBooster(booster.ident());
    game().questsController()->trackProgressRaw(QuestType::BOOSTER_USE, Value(booster.ident()).toInt(), 1);
    system().trackEvent(source, NO_VALUE, "Booster_Usage", booster.statisticName());
}

} // namespace vavar
