#pragma once

#include "runtime/base/Event.h"
#include "runtime/base/Geometry.h"

namespace vavar {

/// The mouse wheel has turned. The event bubbles from the object under the pointer, and is also
/// sent on the native stage.
class WheelEvent final : public Event {
public:
    static constexpr std::string_view MOUSE_WHEEL = "mouseWheel";

    WheelEvent(Point windowPosition, double delta)
        : Event(MOUSE_WHEEL, true), _windowPosition(windowPosition), _delta(delta) {}

    /// In the window's points; `Stage::fromWindow` converts it.
    [[nodiscard]] Point windowPosition() const { return _windowPosition; }
    /// In notches, positive away from the player. A touch pad gives fractions.
    [[nodiscard]] double delta() const { return _delta; }

private:
    Point _windowPosition;
    double _delta;
};

} // namespace vavar
