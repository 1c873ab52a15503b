#pragma once

#include "runtime/controls/Control.h"
#include "runtime/input/TouchEvent.h"

namespace vavar {

enum class ButtonState { up, hover, down, disabled };

/// An area that follows touches through four states and sends "triggered" when a touch begins and
/// ends on it. What it looks like in each state is for its owner to show.
class Button : public Control {
public:
    /// Lets go of every button in the container, because the finger on it has begun to scroll.
    static void cancelPressesIn(DisplayObjectContainer& container);

    [[nodiscard]] ButtonState currentState() const { return _state; }
    void setEnabled(bool enabled) override;

protected:
    void onCreate() override;
    virtual void setCurrentState(ButtonState state) { _state = state; }
    [[nodiscard]] DisplayObject* objectAt(Point point) override;

private:
    void onTouch(TouchEvent& event);
    void follow(const Touch& touch);
    void release();

    ButtonState _state = ButtonState::up;
    std::optional<int> _touchId;
};

} // namespace vavar
