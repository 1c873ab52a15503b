#include "gamePlatform/controllers/UserController.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/controllers/platform/ServerControllerEvent.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/managers/SoundManager.h"
#include "gamePlatform/utils/translate.h"
#include "mobile/social/FacebookSyncManager.h"
#include "runtime/base/Scheduler.h"

#include <algorithm>
#include <utility>

namespace vavar {

namespace {

constexpr Milliseconds SAVE_DELAY = 1;
/// The least time between the end of an upload of the credits and the next.
constexpr Milliseconds UPLOAD_SPACING = 1000;
constexpr std::string_view SAVE_ANSWER = "saveState";
constexpr std::string_view OFFERS_ANSWER = "checkOffers";

int secondsIn(int minutes) {
    return saturate(std::int64_t{minutes} * 60);
}

/// A moment that was saved after now was saved before the clock was set back, and counts as now:
/// so no wait lasts longer than its own length.
Milliseconds notAfter(Milliseconds moment, Milliseconds now) {
    return std::min(moment, now);
}

/// The end of the unlimited lives. If the clock has been set back since the state was saved, they
/// have no more left than they had then.
Milliseconds unlimitedLivesEnd(const UserData& player, Milliseconds now) {
    const Milliseconds end = player.godModeUntil();
    const Milliseconds saved = player.lastSaveTime();
    if (saved <= now || end <= now) {
        return end;
    }
    return now + std::max<Milliseconds>(end - saved, 0);
}

} // namespace

UserController::UserController(SystemController& system)
    : PlatformController(system), _journal([this]() -> UserData& { return player(); }, [this] { return saveNow(); }) {}

void UserController::onCreate() {
    creditOfflineLives();
    setSoundState();
    player().settings()->addEventListener(Event::CHANGE, {this, &UserController::onSettingsChange});
    player().addEventListener(Event::CHANGE, {this, &UserController::onPlayerChange});
    player().addEventListener(MoneyDataEvent::MONEY_VALUE_CHANGE, {this, &UserController::convertGodMinutes});
    server().addEventListener(ServerControllerEvent::REQUEST_COMPLETE, {this, &UserController::onServerAnswer});
}

Milliseconds UserController::timeForNextLife() const {
    const Milliseconds now = server().serverTime();
    return world().energySettings()->energyRegenerationTime() - (now - notAfter(player().lastLifeTimer(), now));
}

UserController::Lives UserController::regenerated() const {
    const EnergySettings& rules = *world().energySettings();
    const Milliseconds period = rules.energyRegenerationTime();
    const Milliseconds now = server().serverTime();
    const Milliseconds timer = player().lastLifeTimer();
    if (timer == 0) {
        return {std::min(player().lives(), player().maximumLives()), 0};
    }
    const Milliseconds since = notAfter(timer, now);
    const int periods = period > 0 ? saturate((now - since) / period) : 0;
    const int count = saturate(player().lives() + std::int64_t{periods} * rules.energyRegenerationAmount());
    return {std::min(count, player().maximumLives()), since + periods * period};
}

Value UserController::recordOf(Lives lives) const {
    const bool full = lives.count >= player().maximumLives();
    return Value::object({{"lives", std::max(lives.count, 0)}, {"lastLifeTimer", full ? 0 : lives.periodStart}});
}

void UserController::creditOfflineLives() {
    player().setGodModeUntil(unlimitedLivesEnd(player(), server().serverTime()));
    Lives lives = regenerated();
    if (player().hasOpenedLevel() && player().godModeSeconds() <= 0) {
        lives.count = std::max(lives.count, 0) - world().energySettings()->legacyLevelCost();
    }
    Value update = recordOf(lives);
    update.set("hasOpenedLevel", false);
    player().readExternal(update);
    awaitUnlimitedLivesEnd();
}

void UserController::onPlayerChange() {
    _lifeCall.cancel();
    if (player().lives() < player().maximumLives()) {
        awaitNextLife();
    } else if (player().lastLifeTimer() != 0 && !player().hasOpenedLevel()) {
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

void UserController::awaitUnlimitedLivesEnd() {
    _unlimitedLivesEnd.cancel();
    if (const Milliseconds left = player().godModeUntil() - server().serverTime(); left > 0) {
        _unlimitedLivesEnd = Scheduler::current().after(left, {this, &UserController::saveUser});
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
    awaitUnlimitedLivesEnd();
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
    // Its amounts were made whole and not negative where they were read.
    for (const auto& money : reward.money) {
        takeMoney(*money);
    }
    if (reward.lives != 0) {
        player().setLives(saturate(std::int64_t{player().lives()} + reward.lives));
    }
    for (const auto& booster : reward.boosters) {
        if (booster->num() != 0) {
            player().boosters()->getBoosterByIdent(booster->ident())->add(booster->num());
        }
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
    if (money.value() == 0) {
        return;
    }
    if (money.type() == MoneyData::TYPE_GODMINUTE) {
        addGodModeSeconds(secondsIn(money.value()));
        return;
    }
    // The quest service counts what it hears, and a run that loses the credit credits it again:
    // it hears of it once the credit is on disk.
    _journal.tellProgress(money.type() == MoneyData::TYPE_CASH ? QuestType::CASH_BUY : QuestType::COIN_BUY, 0,
                          money.value());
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
    // The game may not get another turn: a requested save, and the write that the journal keeps
    // pending for a credit whose own write failed, are made now. A clock set back before the next
    // start leaves the unlimited lives what they had at the last save, so that save is now too.
    if (_saveTimer.pending() || _journal.waitsForWrite() || player().godModeSeconds() > 0) {
        write();
    }
    // The progress that the write told, and any other in the quest service's batch, would wait for
    // a delay that may never end; so would an upload of the credits.
    if (_uploadAgain && !_uploading) {
        upload();
    }
    if (QuestController* quests = game().questsController()) {
        quests->sendNow();
    }
}

bool UserController::saveNow() {
    _saveTimer.cancel();
    writeState();
    return server().finishSaving();
}

void UserController::uploadCredits() {
    // Every take that fails asks for an upload, and thousands of letters fail in many takes over a
    // few frames. The first ask uploads at once; those made while an upload is under way, or within
    // a second after it, become one more upload of all that the device holds by then. The second
    // always ends, so that upload always comes.
    if (_uploading || _uploadSpacing.pending()) {
        _uploadAgain = true;
    } else {
        upload();
    }
}

void UserController::upload() {
    _uploadAgain = false;
    _uploadSpacing.cancel();
    if (!FacebookSyncManager::instance().isSynchronized()) {
        return;
    }
    _uploading = true;
    const auto ended = [this] {
        _uploading = false;
        _uploadSpacing = Scheduler::current().after(UPLOAD_SPACING, {this, [this] {
                                                        if (_uploadAgain) {
                                                            upload();
                                                        }
                                                    }});
    };
    server().facebookSync(_journal.outgoingState(), {this, [ended](const Value&) { ended(); }},
                          {this, [ended](const std::string&) { ended(); }});
}

void UserController::write() {
    _saveTimer.cancel();
    // A credit whose own write failed, and what the world is to hear of it, wait for a write that
    // holds: while they do, every write is the journal's, which waits for the disk.
    if (_journal.waitsForWrite()) {
        _journal.write();
    } else {
        writeState();
    }
}

void UserController::writeState() {
    if (!ApplicationProperties::IS_DEVELOPER) {
        player().setLastSaveTime(server().serverTime());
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
