#pragma once

#include "runtime/base/Clock.h"
#include "runtime/display/DisplayObject.h"

namespace vavar {

/// Only a mouse hovers.
enum class TouchPhase { hover, began, moved, ended };

/// A finger, or the mouse, at one moment. From `began` to `ended` its target stays the object
/// that it came down on; if that leaves the stage, its nearest ancestor takes over.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::began;
    /// In stage units: now, at the previous event, and where the touch began.
    Point global;
    Point previousGlobal;
    Point startGlobal;
    Weak<DisplayObject> target;
    /// The scheduler's uptime.
    Milliseconds timestamp = 0;
    /// It ended because the system took it away, so it is no tap.
    bool cancelled = false;

    [[nodiscard]] Point getLocation(const DisplayObject* space) const { return space->globalToLocal(global); }
    [[nodiscard]] Point getMovement(const DisplayObject* space) const {
        return getLocation(space) - space->globalToLocal(previousGlobal);
    }
};

/// One touch has changed. The event bubbles from the touch's target. When a hovering pointer
/// leaves an object, that object hears one more event, in which `getTouch` finds nothing on it.
class TouchEvent final : public Event {
public:
    static constexpr std::string_view TOUCH = "touch";

    explicit TouchEvent(Touch touch) : Event(TOUCH, true), _touch(std::move(touch)) {}

    [[nodiscard]] const Touch& touch() const { return _touch; }

    /// The touch if it is on that object or one of its descendants, and in that phase; else null.
    [[nodiscard]] const Touch* getTouch(const DisplayObject* object, std::optional<TouchPhase> phase = {}) const {
        const bool matches = object->contains(_touch.target.get()) && (!phase || phase == _touch.phase);
        return matches ? &_touch : nullptr;
    }

private:
    Touch _touch;
};

} // namespace vavar
