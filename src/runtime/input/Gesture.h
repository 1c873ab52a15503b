#pragma once

#include "runtime/input/TouchEvent.h"

namespace vavar {

struct GestureEvent {
    static constexpr std::string_view GESTURE_RECOGNIZED = "gestureRecognized";
    static constexpr std::string_view GESTURE_BEGAN = "gestureBegan";
    static constexpr std::string_view GESTURE_CHANGED = "gestureChanged";
    static constexpr std::string_view GESTURE_ENDED = "gestureEnded";
};

/// Follows one touch at a time on an object and its descendants, and sends `GestureEvent`s on
/// itself. It works for as long as somebody holds it.
class Gesture : public EventDispatcher {
public:
    /// How many of the window's points a finger may wander before it is dragging.
    static constexpr double SLOP = 10;

    explicit Gesture(DisplayObject* target);

    [[nodiscard]] DisplayObject* target() const { return _target.get(); }
    void dispose();

protected:
    /// Hears the followed touch from its beginning to its end.
    virtual void follow(const Touch& touch) = 0;

    /// True once the touch has been further than the slop from where it began.
    [[nodiscard]] bool hasLeftSlop() const { return _leftSlop; }
    /// A distance in stage units as one in the window's points.
    [[nodiscard]] Point inWindow(Point distance) const { return distance * _pointsPerUnit; }

private:
    void onTouch(TouchEvent& event);

    Weak<DisplayObject> _target;
    std::optional<int> _touchId;
    double _pointsPerUnit = 1;
    bool _leftSlop = false;
};

/// Sends "gestureRecognized" when a touch ends where it began.
class TapGesture final : public Gesture {
public:
    using Gesture::Gesture;

    /// Where the last tap was, on the stage.
    [[nodiscard]] Point location() const { return _location; }

private:
    void follow(const Touch& touch) override;

    Point _location;
};

/// A drag or a pan. Sends "gestureBegan" once the touch leaves the slop, "gestureChanged" for
/// that move and every later one, and "gestureEnded".
class TransformGesture final : public Gesture {
public:
    using Gesture::Gesture;

    /// The movement since the previous change, in the window's points.
    [[nodiscard]] double offsetX() const { return inWindow(_offset).x; }
    [[nodiscard]] double offsetY() const { return inWindow(_offset).y; }
    /// The same in stage units.
    [[nodiscard]] Point stageOffset() const { return _offset; }

private:
    void follow(const Touch& touch) override;
    void move(const Touch& touch);
    void end(const Touch& touch);

    Point _offset;
    Point _reported;
    Milliseconds _movedAt = 0;
    bool _dragging = false;
};

} // namespace vavar
