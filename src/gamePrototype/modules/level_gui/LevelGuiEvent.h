#pragma once

#include "gamePrototype/Boosters.h"
#include "gamePrototype/balance/LevelNames.h"
#include "runtime/base/Event.h"

namespace vavar::match3 {

/// The HUD view's own events, and the board's "bumpTask" on the facade.
class LevelGuiEvent final : public Event {
public:
    static constexpr std::string_view BOOSTER_SELECT = "boosterSelect";
    static constexpr std::string_view SELECT = "select";
    static constexpr std::string_view BUMP_TASK = "bumpTask";

    struct Data {
        Regime value = Regime::UNSET;
        bool enabled = false;
        TasksType taskType = TasksType::NONE;
        int taskId = 0;
    };

    explicit LevelGuiEvent(std::string_view type) : Event(type) {}
    LevelGuiEvent(std::string_view type, Data payload, bool bubbles = false) : Event(type, bubbles), data(payload) {}

    Data data;
};

/// A request on the HUD module's bus; each type, `CLOSE` included, runs a command.
class LevelGuiApiEvent final : public Event {
public:
    static constexpr std::string_view BOOSTER_SELECT = "boosterSelect";
    static constexpr std::string_view EXIT = "exit";
    static constexpr std::string_view CLOSE_EDITOR = "closeEditor";
    static constexpr std::string_view BUMP_TARGET = "bumpTarget";

    explicit LevelGuiApiEvent(std::string_view type, Regime regime = Regime::UNSET, bool on = false)
        : Event(type), value(regime), enabled(on) {}

    Regime value;
    bool enabled;
};

} // namespace vavar::match3
