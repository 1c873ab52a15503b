/*
 * Checks the player's balances and the time on the preloader after every frame, and remembers the
 * first fault. Nothing is thrown from inside the frame callback: the fault waits until the owner
 * calls check(), which throws it, or throws if the host has ended the game.
 */
#include "drive/Watchdog.h"

#include "drive/Whereabouts.h"
#include "gamePlatform/data/WorldData.h"
#include "gamePlatform/data/user/UserData.h"

namespace vavar::drive {
namespace {

constexpr Seconds LONGEST_PRELOADER = 45;

} // namespace

Watchdog::Watchdog(Simulator& phone) : _phone(phone) {
    phone.frameDone.add({this, [this](const FrameCost&) {
                             watchBalances();
                             watchPreloader();
                         }});
}

void Watchdog::check() const {
    if (_fault) {
        throw Error(*_fault);
    }
    if (_phone.host().hasEnded()) {
        throw Error("the game has ended: " + _phone.host().fatalError().value_or("it gave no reason"));
    }
}

void Watchdog::watchBalances() {
    const UserData* player = WorldData::installed() ? WorldData::installed()->god() : nullptr;
    // Before a player exists there is nothing to measure.
    if (!player) {
        return;
    }
    const auto watch = [this](std::string_view name, int balance) {
        if (balance < 0) {
            report(fmt::format("the balance of '{}' is {}", name, balance));
        }
    };
    watch("lives", player->lives());
    for (const std::string_view type : {MoneyData::TYPE_CASH, MoneyData::TYPE_COIN, MoneyData::TYPE_GODMINUTE}) {
        watch(type, player->getMoneyDataByType(type)->value());
    }
    for (const Ref<UserBoosterData>& booster : player->boosters()->childrenOf<UserBoosterData>()) {
        watch("boosters", booster->num());
    }
}

void Watchdog::watchPreloader() {
    // Counts frames in a row: a single frame elsewhere sets it back to 0.
    _framesPreloading = whereabouts(_phone) == PRELOADER ? _framesPreloading + 1 : 0;
    // With a FRAME_RATE of 60, for instance, the limit would be 2700 and frame 2701 would report.
    if (_framesPreloading > LONGEST_PRELOADER * FrameClock::FRAME_RATE) {
        report(fmt::format("the preloader has stayed for {} seconds", LONGEST_PRELOADER));
    }
}

void Watchdog::report(std::string fault) {
    // Later faults are dropped, as a negative balance would be reported again on each frame.
    if (!_fault) {
        _fault = std::move(fault);
    }
}

} // namespace vavar::drive
