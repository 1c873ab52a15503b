#include "drive/Traveller.h"

#include "drive/Elements.h"
#include "drive/Whereabouts.h"
#include "finger/BoardFinger.h"
#include "gamePlatform/data/WorldData.h"
#include "gamePlatform/data/user/UserData.h"
#include "gamePlatform/managers/ComponentRegistry.h"

namespace vavar::drive {
namespace {

/// A swap, a tap or a pause is one step.
constexpr int MOST_STEPS_FOR_A_LEVEL = 2000;
constexpr Seconds PAUSE = 0.4;
constexpr Seconds TIME_FOR_NEXT_DIALOG = 5;

/// The buttons that lead on, the best first. The current level's own button comes before the overlay's
/// play button, which opens nothing for a level behind a gate.
constexpr std::string_view ONWARDS[]{"startBtn",
                                     "level:play",
                                     "continueBtn",
                                     "continueButton",
                                     "okButton",
                                     "claim",
                                     "buyBtn",
                                     "buy",
                                     "buyLife",
                                     "restart",
                                     "godModeActivationShowoff",
                                     "close:root",
                                     "buttonCurrent",
                                     "goToLastLevel"};
/// Those that lead back to the map.
constexpr std::string_view HOMEWARDS[]{"startBtn", "close:root", "continueButton",
                                       "okButton", "claim",      "godModeActivationShowoff"};

bool hasWon(int level) {
    const UserData* player = WorldData::installed() ? WorldData::installed()->god() : nullptr;
    const UserLevelData* record = player ? player->levels()->getLevelByIdent(std::to_string(level)) : nullptr;
    return record && record->isPassed();
}

void tapFirstOf(Simulator& phone, std::span<const std::string_view> names) {
    for (const std::string_view name : names) {
        if (const std::optional<Point> point = pointToTouch(phone, name)) {
            phone.tap(*point);
            return;
        }
    }
}

void stepOn(Simulator& phone, match3::Bot& bot) {
    if (whereabouts(phone) == ComponentRegistry::SCENE && isPlayersTurn()) {
        match3::BoardFinger(phone).playTurn(bot);
    } else {
        tapFirstOf(phone, ONWARDS);
    }
}

/// Repeats the step, with pauses, until the goal is reached.
void persevere(Driver& driver, int level, const std::function<bool()>& isReached, const std::function<void()>& step) {
    for (int steps = 0; !isReached(); ++steps) {
        if (steps == MOST_STEPS_FOR_A_LEVEL) {
            throw Error(fmt::format("stuck on level {}, at '{}'", level, whereabouts(driver.phone())));
        }
        step();
        driver.phone().run(PAUSE);
        driver.checkGame();
    }
}

} // namespace

void travelThrough(Driver& driver, int level) {
    Simulator& phone = driver.phone();
    match3::Bot bot(match3::Bot::Style::GREEDY, driver.random().nextBits());
    for (int next = 1; next <= level; ++next) {
        persevere(
            driver, next, [&] { return hasWon(next); }, [&] { stepOn(phone, bot); });
    }
    const auto isHome = [&] { return whereabouts(phone) == ComponentRegistry::MAP; };
    // Dialogs follow one another after a win, with glimpses of the map between them.
    const auto staysHome = [&] { return isHome() && !phone.runUntil(std::not_fn(isHome), TIME_FOR_NEXT_DIALOG); };
    persevere(driver, level, staysHome, [&] { tapFirstOf(phone, HOMEWARDS); });
}

} // namespace vavar::drive
