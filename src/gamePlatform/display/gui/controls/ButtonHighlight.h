#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Geometry.h"

namespace vavar {

class DisplayObject;
class Tween;
class UIButton;

/// Draws the eye to a button: a ring of light spreads behind it, its face bounces, and now and then
/// it trembles. The button owns it, and calls `stop` when it hears that the highlight is over.
class ButtonHighlight final : public Object {
public:
    /// It is over at the next press or, without `repeat`, after the first tremor.
    ButtonHighlight(UIButton& button, bool repeat, Callback<> onOver);

    /// Leaves the button as it was before.
    void stop();

private:
    void onCreate() override;
    void pulseFace();
    void pulseCircle();
    void tremble();

    UIButton& _button;
    bool _repeat;
    Callback<> _onOver;
    double _restX;
    Ref<DisplayObject> _circle;
    Ref<DisplayObject> _face;
    Point _faceScale;
    Ref<Tween> _facePulse;
    Ref<Tween> _tremor;
};

} // namespace vavar
