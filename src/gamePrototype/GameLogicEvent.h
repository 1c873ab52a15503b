#pragma once

#include "gamePrototype/modules/main/model/GameModel.h"
#include "runtime/base/Event.h"

namespace vavar::match3 {

/// How a level ended, dispatched on the facade.
class GameLogicEvent final : public Event {
public:
    /// Every goal is reached and the last move played out.
    static constexpr std::string_view END_GAME = "endGame";
    /// Every goal is reached and moves are left to play out: the level is won, its end is to come.
    static constexpr std::string_view GOALS_REACHED = "goalsReached";
    /// The moves ran out with a goal still open.
    static constexpr std::string_view BUBBLES_ZERO = "gamePrototypeBubblesZero";

    GameLogicEvent(std::string_view type, const GameModel& game, bool bubbles = false)
        : Event(type, bubbles), data(game) {}

    const GameModel& data;
};

} // namespace vavar::match3
