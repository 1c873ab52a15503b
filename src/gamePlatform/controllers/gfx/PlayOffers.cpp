/*
 * Sells the player a way to go on when moves run out or an obstacle strikes. Each offer opens a
 * buying dialog; declining it, or failing to pay, leads to the lose dialog, which repeats the
 * offer at the same price beside restart and give up. The two dialog members also act as the
 * state: while either is set, no new offer starts. The outcome goes back to the level screen
 * through IPlayScreen, and withdraw ends whatever is pending.
 */
#include "gamePlatform/controllers/gfx/PlayOffers.h"

#include "gamePlatform/ConfigBubbles.h"
#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/controllers/gfx/EndLevelDialogEvent.h"
#include "gamePlatform/controllers/gfx/GamePrototypeEvent.h"
#include "gamePlatform/controllers/gfx/PlayAnalytics.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "runtime/base/Scheduler.h"

#include <utility>

namespace vavar {

namespace {

/// A booster that is bought after the last move would be paid for and could not act.
void stopSellingBoosters() {
    DialogManager::closeAllDialogsByClass(DialogBindings::BOOSTER_BUY_DIALOG);
}

} // namespace

PlayOffers::PlayOffers(SystemController& system, LevelData& level, IGamePrototype& scene, IPlayScreen& screen,
                       PlayAnalytics& analytics)
    : LevelPlay(system, level), _scene(&scene), _screen(screen), _analytics(&analytics) {}

void PlayOffers::onCreate() {
    _scene->addEventListener(GamePrototypeEvent::GAME_PROTOTYPE_END_TURN, {this, &PlayOffers::onEndTurn});
    _scene->addEventListener(GamePrototypeEvent::GAME_PROTOTYPE_OBSTACLE_ACTIVATED,
                             {this, &PlayOffers::onObstacleActivated});
}

void PlayOffers::withdraw() {
    // Pending callbacks go first, because openLoseDialog uses _loseDialog without a null test.
    cancelCallbacks();
    stopSellingBoosters();
    // Both members are emptied before either dialog is closed, so an answer that the lose dialog
    // gives while closing finds nothing to act on.
    for (const Ref<Dialog>& dialog : {std::exchange(_buyDialog, {}), std::exchange(_loseDialog, {})}) {
        if (dialog) {
            dialog->close();
        }
    }
}

void PlayOffers::onEndTurn() {
    if (_scene->getTurnsCounter() <= 0) {
        handler_bubblesZero();
    }
}

void PlayOffers::handler_bubblesZero() {
    if (_buyDialog || _loseDialog) {
        return;
    }
    stopSellingBoosters();
    const std::int64_t surcharge = ConfigBubbles::bubbleBuyCostAddition.intValue();
    _moves = ConfigBubbles::bubbleBuyAmount.intValue();
    // The counter rises with each offer, bought or not. With a base of 10 and an addition of 5,
    // the offers of one play cost 10, 15 and 20.
    _price = make<MoneyData>(MoneyData::TYPE_CASH,
                             ConfigBubbles::bubbleBuyCostBase.intValue() + surcharge * _noBubblesLeftCounter);
    ++_noBubblesLeftCounter;

    const Callback<bool> onClose{this, &PlayOffers::handler_buyDialogClose};
    _buyDialog = DialogManager::open(DialogBindings::BUY_MORE_TURNS_DIALOG, true, _moves, _price.get(), onClose,
                                     _scene->getGoalsData());
    _analytics->offered("Bubbles", *_price);
}

void PlayOffers::handler_buyDialogClose(bool bought) {
    _buyDialog.reset();
    // A purchase that fails is treated like a refusal and goes on to the lose dialog.
    if (bought && buyMoves("Bubbles")) {
        return;
    }
    EndLevelInfo info = describeLoss(EndLevelReason::BAD_NO_BUBBLES);
    info.boosterPropose = _scene->calcBoosterPropose();
    // Uses the _price and _moves of the declined offer, which cannot change meanwhile because
    // _loseDialog blocks new offers. If the payment fails again, the play is given up.
    lose(info, {this, [this] { buyMoves("BubblesOnLose") ? _screen.resume() : _screen.giveUp(); }});
}

bool PlayOffers::buyMoves(const std::string& goods) {
    if (!game().buyController()->buyBubbles(*_price)) {
        return false;
    }
    _analytics->bought(goods, *_price);
    _scene->setTurnsCounter(_moves, true);
    return true;
}

void PlayOffers::onObstacleActivated(GamePrototypeEvent& event) {
    const std::string& obstacle = event.ident();
    // Looked up before the test for an open offer, so an unknown obstacle throws even while a
    // dialog is up.
    const ObstaclePrototype* proto = world().obstaclePrototypes()->getProtoByIdent(obstacle);
    if (!proto) {
        throw Error("Obstacle prototype with id: '" + obstacle + "' doesn't exist");
    }
    if (_buyDialog || _loseDialog) {
        return;
    }
    // In this class only a paid revive makes the scene touchable again.
    _scene->setTouchable(false);
    // Each obstacle has its own count, which the map starts at 0. The first activation is priced
    // with 0 and the next with 1, whatever other obstacles have done.
    _price = proto->getTotalPriceWithCounter(_obstacleByIdentActivatedCountersHASH[obstacle]++);

    const std::string goods = proto->statisticName();
    // The strings are captured by value, since the dialog answers after the event that `obstacle`
    // refers to has been handled.
    const auto decline = [this, obstacle, goods] {
        _buyDialog.reset();
        EndLevelInfo info = describeLoss(EndLevelReason::BAD_OBSTACLE_ACTIVATED);
        info.obstacle = obstacle;
        lose(info, {this, [this, goods] { revive(goods) ? _screen.resume() : _screen.giveUp(); }});
    };
    const auto accept = [this, goods, decline] {
        _buyDialog.reset();
        if (!revive(goods)) {
            decline();
        }
    };
    _buyDialog = DialogManager::open(DialogBindings::REVIVE_DIALOG, true, obstacle, _price.get(),
                                     Callback<>{this, accept}, Callback<>{this, decline});
    _analytics->offered(goods, *_price);
}

bool PlayOffers::revive(const std::string& goods) {
    if (!game().buyController()->buyRevive(*_price)) {
        return false;
    }
    _analytics->bought(goods, *_price);
    _scene->setTouchable(true);
    _scene->shutOffObstacle();
    return true;
}

EndLevelInfo PlayOffers::describeLoss(std::string_view reason) const {
    EndLevelInfo info(reason);
    info.level = record();
    info.cost = _price;
    return info;
}

void PlayOffers::lose(const EndLevelInfo& info, Callback<> onBuy) {
    _screen.showLoss(info.reason);

    // Created now but opened only after the end line has been shown. Having the member set during
    // those frames keeps another offer from starting, and the answers are connected before the
    // player can give one.
    _loseDialog = DialogManager::init(DialogBindings::END_LEVEL_DIALOG, info);
    onAnswer(EndLevelDialogEvent::BUY_BUBBLES, std::move(onBuy));
    onAnswer(EndLevelDialogEvent::RESTART, {this, [this] { _screen.restart(true); }});
    onAnswer(EndLevelDialogEvent::RESTART_FREE, {this, [this] { _screen.restart(false); }});
    onAnswer(EndLevelDialogEvent::GIVE_UP, {this, [this] { _screen.giveUp(); }});
    Scheduler::current().frames().afterFrames(IPlayScreen::END_LINE_FRAMES, {this, &PlayOffers::openLoseDialog});

    _scene->gameOver(info.reason, true);
}

void PlayOffers::openLoseDialog() {
    _loseDialog->open(true);
    _screen.hideEndLine();
}

void PlayOffers::onAnswer(std::string_view type, Callback<> action) {
    const auto answer = [this, action = std::move(action)] {
        // Taking the dialog out of the member lets only the first answer act. The member is also
        // empty before the action runs, so a resumed play can make new offers.
        if (const Ref<Dialog> dialog = std::exchange(_loseDialog, {})) {
            dialog->close();
            action();
        }
    };
    _loseDialog->addEventListener(type, {this, answer});
}

} // namespace vavar
