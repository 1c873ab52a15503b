/*
 * Turns the stages of a play into tracking events, sent through either the social or the system
 * controller. Two values are gathered on the way and used at the end: the time when the level
 * became playable and the moves left when the play-out began. `playable` must therefore come
 * before `won`, and `setBallsRemaining` before `completed`. The event names and argument orders
 * differ on purpose from call to call, so keep them as they are.
 */
#include "gamePlatform/controllers/gfx/PlayAnalytics.h"

#include "gamePlatform/controllers/SystemController.h"
#include "gamePlatform/controllers/gfx/IGamePrototype.h"
#include "gamePlatform/data/level/EndLevelReason.h"
#include "runtime/base/Scheduler.h"

namespace vavar {

void PlayAnalytics::started() {
    social().trackEvent("Level_Start", number(), NO_VALUE, "Level", ident());
}

void PlayAnalytics::playable() {
    // Every new game sets this again, so a win after a restart is timed from the last start.
    _gameTimerCounter = Scheduler::current().uptime();
}

void PlayAnalytics::ready() {
    social().trackEvent(std::to_string(amuletCode()), number(), NO_VALUE, "level", "level_start");
    social().trackEvent("level_start", amuletCode(), NO_VALUE, "level", ident());
}

void PlayAnalytics::bankOpened() {
    social().trackEvent("windows", number(), NO_VALUE, "Interface", "Diary", "bank");
}

void PlayAnalytics::quit() {
    system().trackEvent("closeButtonClick", NO_VALUE, "Interface", "In_Game");
}

void PlayAnalytics::offered(const std::string& goods, const MoneyData& price) {
    system().trackEvent(goods, NO_VALUE, "InAppPurchases", "click", price.type());
}

void PlayAnalytics::bought(const std::string& goods, const MoneyData& price) {
    system().trackEvent(goods, price.value(), "InAppPurchases", "complete", price.type());
}

void PlayAnalytics::completed() {
    social().trackEvent("Level_Complete2", _ballsRemaining, NO_VALUE, "Level", std::to_string(number()));
}

void PlayAnalytics::firstStars() {
    system().trackEvent("cash", player().getMoneyDataByType(MoneyData::TYPE_CASH)->value(), "Balance");
    system().trackEvent("stars", player().stars(), "Balance");
}

void PlayAnalytics::won(const IGamePrototype& game, int points) {
    // Whole thousands are reported, so 12750 points count as 12. The time goes out in seconds:
    // 83000 milliseconds give 83.
    const int thousands = points / 1000;
    const Milliseconds seconds = (Scheduler::current().uptime() - _gameTimerCounter) / 1000;
    social().trackEvent("Level_Complete", thousands, static_cast<double>(seconds), "Level", ident());
    social().trackEvent("Level_Win", number(), NO_VALUE, "Level", "TimeLine");
    trackOutcome(game, "level_win", "level_win");
    social().sendAchievedLevel(number());
}

void PlayAnalytics::failed(const IGamePrototype& game) {
    // The value is the number of goals still open, which tells how close the player came.
    social().trackEvent("Level_Fail", game.getAchieveGoalsRemains(), NO_VALUE, "Level", ident());
    social().trackEvent("Level_Loose", number(), NO_VALUE, "Level", "TimeLine");
}

void PlayAnalytics::lost(const IGamePrototype& game, std::string_view status) {
    failed(game);
    trackOutcome(game, "level_loose", std::string(EndLevelReason::shortForm(status)));
}

int PlayAnalytics::number() const {
    // The ident is text, while the event's value must be a number: "12" becomes 12.
    return Value(ident()).toInt();
}

// Slots 1 and 4 give 5, and no amulets give 0. An ident without a prototype adds nothing.
int PlayAnalytics::amuletCode() const {
    int code = 0;
    for (const std::string& amulet : level().amulets) {
        if (const AmuletPrototype* proto = world().amuletPrototypes()->getProtoByIdent(amulet)) {
            code += proto->slot();
        }
    }
    return code;
}

void PlayAnalytics::trackOutcome(const IGamePrototype& game, const std::string& outcome, const std::string& reason) {
    // A game without statistics reports the default count instead of dropping the event.
    const int shotFails = game.statisticData().value_or(GameSceneStatisticData{}).shotFailsNum;
    social().trackEvent(std::to_string(amuletCode()), number(), shotFails, "level", outcome, reason);
}

} // namespace vavar
