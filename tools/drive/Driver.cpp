/*
 * Owns the simulated phone and the game on it, and turns errors that the game reports into errors
 * of the script. The game is created on the first call of `phone()`, so options must be changed
 * before that. The first reported error is kept for good, and each later `checkGame()` throws it
 * again.
 */
#include "drive/Driver.h"

#include <algorithm>

namespace vavar::drive {

// The inverted seed gives the commands a sequence apart from the shared one, and both repeat with
// the same seed.
Driver::Driver(DriveOptions options)
    : _options(std::move(options)),
      _random(~_options.seed),
      _simulator(_options.game.size.value_or(Simulator::DEFAULT_SIZE), _options.now) {
    Random::shared() = Random(_options.seed);
    uncaughtErrors().add({this, &Driver::onUncaughtError});
    _simulator.frameDone.add({this, [this](const FrameCost& cost) { _stats.add(cost); }});
}

Simulator& Driver::phone() {
    if (!_game) {
        _game.emplace(_simulator.host(), _options.game, Game::Mode::simulated);
    }
    return _simulator;
}

void Driver::runUntil(const std::function<bool()>& condition, std::string_view complaint) {
    // A reported error ends the wait at once, and the check below then throws it in place of the
    // complaint.
    if (!phone().runUntil([&] { return _gameError || condition(); })) {
        throw Error(std::string(complaint));
    }
    checkGame();
}

void Driver::checkGame() const {
    if (_gameError) {
        throw Error(fmt::format("the game reported an error: {}", *_gameError));
    }
}

void Driver::quit() {
    if (_game) {
        Host& host = _simulator.host();
        host.handle(WindowNotice::closeRequested);
        if (!_simulator.runUntil([&] { return host.hasEnded(); }, Host::EXIT_GRACE / 1000.0)) {
            throw Error("the game went on after it was closed");
        }
        _simulator.time().settle();
        _game.reset();
    }
    // This also catches an error from the closing itself, or one reported when no game was
    // running.
    checkGame();
}

void Driver::relaunch(std::vector<std::string> addedOptions, Seconds later) {
    // Quitting first lets an error stop the relaunch, and the time read below then includes the
    // closing.
    quit();
    // The script's own calendar time wins, where it gives one.
    if (std::ranges::none_of(addedOptions, [](const std::string& option) { return option.starts_with("--now"); })) {
        addedOptions.push_back(fmt::format("--now={}", _simulator.time().clock().now() + std::llround(later * 1000)));
    }
    _relaunchOptions = std::move(addedOptions);
}

void Driver::onUncaughtError(const std::exception& error) {
    // The first error is the one to keep, as later ones may only follow from it.
    if (!_gameError) {
        _gameError = error.what();
    }
}

} // namespace vavar::drive
