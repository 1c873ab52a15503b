#pragma once

#include "gamePlatform/controllers/gfx/LevelPlay.h"
#include "runtime/base/Clock.h"

namespace vavar {

class IGamePrototype;
class MoneyData;

/// Reports the course of a play, in the names and the order that the analytics funnels count on.
class PlayAnalytics final : public LevelPlay {
public:
    PlayAnalytics(SystemController& system, LevelData& level) : LevelPlay(system, level) {}

    void started();
    /// Starts the clock that a win is timed by.
    void playable();
    void ready();
    void bankOpened();
    void quit();

    void offered(const std::string& goods, const MoneyData& price);
    void bought(const std::string& goods, const MoneyData& price);

    void setBallsRemaining(int balls) { _ballsRemaining = balls; }
    void completed();
    void firstStars();
    void won(const IGamePrototype& game, int points);
    /// A restart reports only the failure; a loss that is saved adds its reason.
    void failed(const IGamePrototype& game);
    void lost(const IGamePrototype& game, std::string_view status);

private:
    [[nodiscard]] int number() const;
    /// Tells which amulets were taken: the sum of their slots.
    [[nodiscard]] int amuletCode() const;
    void trackOutcome(const IGamePrototype& game, const std::string& outcome, const std::string& reason);

    Milliseconds _gameTimerCounter = 0;
    int _ballsRemaining = 0;
};

} // namespace vavar
