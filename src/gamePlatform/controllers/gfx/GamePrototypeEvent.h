#pragma once

#include "runtime/base/Event.h"

#include <optional>
#include <string>
#include <variant>

namespace vavar {

/// The progress of a level, dispatched by its `IGamePrototype`.
class GamePrototypeEvent final : public Event {
public:
    /// A chargeable booster has this new charge or, without one, has filled one more point.
    struct Charge {
        std::string boosterIdent;
        std::optional<int> num;
    };
    using Payload = std::variant<std::monostate, int, std::string, Charge>;

    static constexpr std::string_view GAME_PROTOTYPE_CREATING_COMPLETE = "gamePrototypeCreatingComplete";
    static constexpr std::string_view GAME_PROTOTYPE_READY = "GAME_PROTOTYPE_READY";
    static constexpr std::string_view GAME_PROTOTYPE_END_GAME = "GAME_PROTOTYPE_END_GAME";
    static constexpr std::string_view GAME_PROTOTYPE_END_GAME_SOON = "GAME_PROTOTYPE_END_GAME_SOON";
    static constexpr std::string_view GAME_PROTOTYPE_END_TURN = "GAME_PROTOTYPE_END_TURN";
    static constexpr std::string_view GAME_PROTOTYPE_GOAL_COUNTER_CHANGE = "GAME_PROTOTYPE_GOAL_COUNTER_CHANGE";

    // With a number: the score, or the moves left.
    static constexpr std::string_view GAME_PROTOTYPE_POINTS_CHANGE = "GAME_PROTOTYPE_POINTS_CHANGE";
    /// The level is won with this score so far, and the moves that are left play out before its end.
    static constexpr std::string_view GAME_PROTOTYPE_GOALS_REACHED = "GAME_PROTOTYPE_GOALS_REACHED";
    static constexpr std::string_view GAME_PROTOTYPE_FIRING_ALL_BALLS = "GAME_PROTOTYPE_FIRING_ALL_BALLS";
    static constexpr std::string_view GAME_PROTOTYPE_TURNS_COUNTER_CHANGE = "GAME_PROTOTYPE_CANNON_BALLS_CHANGE";

    // With an ident. A booster that is put down unused is reported as used too.
    static constexpr std::string_view GAME_PROTOTYPE_OBSTACLE_ACTIVATED = "GAME_PROTOTYPE_OBSTACLE_ACTIVATED";
    static constexpr std::string_view GAME_PROTOTYPE_BOOSTER_USE = "GAME_PROTOTYPE_BOOSTER_USE";
    static constexpr std::string_view GAME_PROTOTYPE_BOOSTER_SELECT = "GAME_PROTOTYPE_BOOSTER_SELECT";

    // With a `Charge`.
    static constexpr std::string_view GAME_PROTOTYPE_BOOSTER_CHARGE_CHANGE = "GAME_PROTOTYPE_BOOSTER_CHARGE_CHANGE";

    explicit GamePrototypeEvent(std::string_view type, Payload payload = {}, bool bubbles = false)
        : Event(type, bubbles), object(std::move(payload)) {}

    [[nodiscard]] int number() const { return std::get<int>(object); }
    [[nodiscard]] const std::string& ident() const { return std::get<std::string>(object); }
    [[nodiscard]] const Charge& charge() const { return std::get<Charge>(object); }

    Payload object;
};

} // namespace vavar
