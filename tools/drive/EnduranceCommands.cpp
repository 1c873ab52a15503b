// Commands that play for a long time by themselves.

#include "drive/Command.h"
#include "drive/Monkey.h"
#include "drive/Traveller.h"
#include "drive/Watchdog.h"
#include "drive/Whereabouts.h"

#include <map>

namespace vavar::drive {
namespace {

// The place is read before the event acts, so the error line names the screen on which the event
// began, not the one it led to. Every event is counted under that starting place.
void monkey(Driver& driver, Arguments& arguments) {
    // The cast drops a fraction. With 0 the loop does not run, so no tally is printed and a place
    // named after the number makes the command fail.
    const auto count = static_cast<int>(arguments.amount());
    Simulator& phone = driver.phone();
    const Watchdog watchdog(phone);
    std::map<std::string, int> eventsByPlace;
    for (int event = 1; event <= count; ++event) {
        const std::string place = whereabouts(phone);
        ++eventsByPlace[place];
        try {
            actAtRandom(phone, driver.random());
            driver.checkGame();
            watchdog.check();
        } catch (const Error& error) {
            fmt::print(stderr, "drive: event {} at '{}': {}\n", event, place, error.what());
            throw;
        }
    }
    for (const auto& [place, events] : eventsByPlace) {
        fmt::print("monkey {} {}\n", events, place.empty() ? "-" : place);
    }
    // This comes after the tallies are printed, so a failing run still shows where the monkey
    // went. A place reached by the last event alone does not count, since no further event began
    // there.
    while (!arguments.empty()) {
        if (const std::string place = arguments.word(); !eventsByPlace.contains(place)) {
            throw Error(fmt::format("the monkey never came to '{}'", place));
        }
    }
}

void travel(Driver& driver, Arguments& arguments) {
    const Watchdog watchdog(driver.phone());
    travelThrough(driver, static_cast<int>(arguments.amount()));
    watchdog.check();
}

constexpr Command COMMANDS[]{
    {"monkey N [PLACE...]", "N random events; fails on a negative balance, a lasting preloader or a place not visited",
     monkey},
    {"travel N", "plays on, buying moves, lives and gates, until that level is won and the map is back", travel},
};

} // namespace

std::span<const Command> enduranceCommands() {
    return COMMANDS;
}

} // namespace vavar::drive
