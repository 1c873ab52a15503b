#pragma once

#include "runtime/base/Event.h"

namespace vavar {

/// A press of a button. It bubbles from the button up to the stage.
class UIButtonEvent final : public Event {
public:
    static constexpr std::string_view UI_BUTTON_PRESSED = "ui_button_pressed";

    explicit UIButtonEvent(std::string action, std::string buttonName = {})
        : Event(UI_BUTTON_PRESSED, true), data(std::move(action)), name(std::move(buttonName)) {}

    /// The button's action string and its ident; either may be empty.
    const std::string data;
    const std::string name;
};

} // namespace vavar
