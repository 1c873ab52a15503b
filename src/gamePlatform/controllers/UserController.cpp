#include "gamePlatform/controllers/UserController.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/controllers/platform/ServerControllerEvent.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/managers/SoundManager.h"
#include "gamePlatform/utils/translate.h"
#include "runtime/base/Scheduler.h"

#include <algorithm>

namespace vavar {

namespace {

constexpr Milliseconds SAVE_DELAY = 1;
constexpr std::string_view SAVE_ANSWER = "saveState";
constexpr std::string_view OFFERS_ANSWER = "checkOffers";

int secondsIn(int minutes) {
    return saturate(std::int64_t{minutes} * 60);
}

} // namespace

void UserController::onCreate() {
    creditOfflineLives();
    setSoundState();
    player().settings()->addEventListener(Event::CHANGE, {this, &UserController::onSettingsChange});
    player().addEventListener(Event::CHANGE, {this, &UserController::onPlayerChange});
    player().addEventListener(MoneyDataEvent::MONEY_VALUE_CHANGE, {this, &UserController::convertGodMinutes});
    server().addEventListener(ServerControllerEvent::REQUEST_COMPLETE, {this, &UserController::onServerAnswer});
}

Milliseconds UserController::timeForNextLife() const {
    return world().energySettings()->energyRegenerationTime() - (server().serverTime() - player().lastLifeTimer());
}

UserController::Lives UserController::regenerated() const {
    const EnergySettings& rules = *world().energySettings();
    const Milliseconds period = rules.energyRegenerationTime();
    const Milliseconds since = player().lastLifeTimer();
    const Milliseconds waited = std::max<Milliseconds>(server().serverTime() - since, 0);
    const int periods = since != 0 && period > 0 ? saturate(waited / period) : 0;
    const int count = saturate(player().lives() + std::int64_t{periods} * rules.energyRegenerationAmount());
    return {std::min(count, player().maximumLives()), since + periods * period};
}

Value UserController::recordOf(Lives lives) const {
    const bool full = lives.count >= player().maximumLives();
    return Value::object({{"lives", std::max(lives.count, 0)}, {"lastLifeTimer", full ? 0 : lives.periodStart}});
}

void UserController::creditOfflineLives() {
    Lives lives = regenerated();
    if (player().hasOpenedLevel() && player().godModeSeconds() <= 0) {
        lives.count = std::max(lives.count, 0) - world().energySettings()->legacyLevelCost();
    }
    Value update = recordOf(lives);
    update.set("hasOpenedLevel", false);
    player().readExternal(update);
}

void UserController::onPlayerChange() {
    _lifeCall.cancel();
    if (player().lives() < player().maximumLives()) {
        awaitNextLife();
    } else if (player().lastLifeTimer() > 0 && !player().hasOpenedLevel()) {
        updateAndSave(Value::object({{"lastLifeTimer", 0}}));
    }
    if (convertGodMinutes()) {
        saveUser();
    }
}

void UserController::awaitNextLife() {
    if (world().energySettings()->energyRegenerationTime() <= 0) {
        return;
    }
    if (player().lastLifeTimer() == 0) {
        updateAndSave(Value::object({{"lastLifeTimer", server().serverTime()}}));
    } else if (const Milliseconds wait = timeForNextLife(); wait > 0) {
        _lifeCall = Scheduler::current().after(wait, {this, &UserController::addLife});
    } else {
        addLife();
    }
}

void UserController::addLife() {
    updateAndSave(recordOf(regenerated()));
}

void UserController::updateAndSave(const Value& update) {
    player().readExternal(update);
    saveUser();
}

void UserController::addGodModeSeconds(int seconds) {
    if (seconds == 0) {
        return;
    }
    const Milliseconds from = std::max(player().godModeUntil(), server().serverTime());
    player().setGodModeUntil(from + Milliseconds{seconds} * 1000);
    player().setLives(player().maximumLives());
    if (player().levels()->amount() > 1) {
        DialogManager::open(DialogBindings::GOD_MOD_ACTIVATION_SHOWOFF, true, seconds);
    }
}

bool UserController::convertGodMinutes() {
    const int minutes = player().godMinute();
    if (minutes != 0) {
        player().setGodMinute(0);
        addGodModeSeconds(secondsIn(minutes));
    }
    return minutes != 0;
}

void UserController::takeReward(const RewardPrototypeData& reward) {
    for (const auto& money : reward.money) {
        takeMoney(*money);
    }
    if (reward.lives != 0) {
        player().setLives(saturate(std::int64_t{player().lives()} + reward.lives));
    }
    for (const auto& booster : reward.boosters) {
        player().boosters()->getBoosterByIdent(booster->ident())->add(booster->num());
    }
    Idents& helpers = player().unlockHelpers();
    if (!reward.unlockKey.empty() && std::ranges::find(helpers, reward.unlockKey) == helpers.end()) {
        helpers.push_back(reward.unlockKey);
    }
}

void UserController::takeRewardList(const std::vector<RewardPrototypeData>& rewards) {
    for (const RewardPrototypeData& reward : rewards) {
        takeReward(reward);
    }
}

void UserController::takeMoney(const MoneyData& money) {
    if (money.type() == MoneyData::TYPE_GODMINUTE) {
        addGodModeSeconds(secondsIn(money.value()));
        return;
    }
    const int quest = money.type() == MoneyData::TYPE_CASH ? QuestType::CASH_BUY : QuestType::COIN_BUY;
    game().questsController()->trackProgressRaw(quest, 0, money.value());
    player().getMoneyDataByType(money.type())->add(money.value());
}

void UserController::setSoundState() {
    SoundManager& sounds = SoundManager::getInstance();
    sounds.muteAll(player().settings()->soundsMuted());
    sounds.muteAllMusic(player().settings()->musicMuted());
}

void UserController::onSettingsChange() {
    setSoundState();
    saveUser();
}

void UserController::saveUser() {
    _saveTimer = Scheduler::current().after(SAVE_DELAY, {this, &UserController::write});
}

void UserController::flush() {
    if (_saveTimer.pending()) {
        _saveTimer.cancel();
        write();
    }
}

bool UserController::saveNow() {
    _saveTimer.cancel();
    write();
    return server().finishSaving();
}

void UserController::write() {
    if (!ApplicationProperties::IS_DEVELOPER) {
        server().savePlayerInfo(player().toExternal(), ITranslator::current()->localeIdent());
        _awaitsOffers = true;
    }
}

void UserController::onServerAnswer(ServerControllerEvent& answer) {
    if (!_awaitsOffers) {
        return;
    }
    if (answer.ident() == SAVE_ANSWER) {
        server().checkOffers();
    } else if (answer.ident() == OFFERS_ANSWER) {
        _awaitsOffers = false;
        if (const Value offers = parseAnswer(answer.data()); offers.isObject()) {
            player().readExternal(offers);
        }
    }
}

} // namespace vavar
