#pragma once

#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"
#include "runtime/input/TouchEvent.h"

namespace vavar {

/// The simplest button: one picture that shrinks a little while it is pressed, and sends the
/// bubbling "triggered" when it is released.
class ImageButton : public Sprite {
public:
    /// The up state stands in for one that is missing.
    struct States {
        Ref<Texture> over;
        Ref<Texture> down;
        Ref<Texture> disabled;
    };

    explicit ImageButton(Texture* upState);

    [[nodiscard]] Image& picture() const { return *_picture; }
    void setStates(States states);
    void setScaleWhenDown(double scale) { _scaleWhenDown = scale; }
    [[nodiscard]] bool isDown() const { return _isDown; }

    [[nodiscard]] bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    void setAlphaWhenDisabled(double alpha);

    /// Pressing the button does not change its bounds.
    [[nodiscard]] Rectangle boundsUnder(const Matrix& matrix) const override;

private:
    void onTouch(TouchEvent& event);
    void showState();

    Ref<Image> _picture;
    double _alphaWhenDisabled = 0.5;
    double _scaleWhenDown = 0.9;
    Ref<Texture> _upState;
    States _states;
    bool _enabled = true;
    bool _isDown = false;
    bool _isOver = false;
};

} // namespace vavar
