#pragma once

#include "runtime/base/Event.h"
#include "runtime/base/Value.h"

namespace vavar {

/// Reaches every display object when the visible area has changed. Sent to a single element, it
/// makes that element apply its description again.
class UIResizeEvent final : public Event {
public:
    static constexpr std::string_view RESIZE = "UIResizeEvent";

    explicit UIResizeEvent(int width = 0, int height = 0) : Event(RESIZE), width(width), height(height) {}

    [[nodiscard]] std::string_view orientation() const;
    [[nodiscard]] bool isVertical() const;

    const int width;
    const int height;
};

class UIEvent final : public Event {
public:
    static constexpr std::string_view DEBUG_VIEW = "debug_view";

    explicit UIEvent(std::string_view type, bool bubbles = false, Value data = {})
        : Event(type, bubbles), data(std::move(data)) {}

    const Value data;
};

} // namespace vavar
