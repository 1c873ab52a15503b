#pragma once

#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"
#include "runtime/input/TouchEvent.h"

namespace vavar {

/// The simplest button: one picture that shrinks a little while it is pressed, and sends the
/// bubbling "triggered" when it is released.
class ImageButton : public Sprite {
public:
    explicit ImageButton(Texture* upState);

    [[nodiscard]] bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    void setAlphaWhenDisabled(double alpha);

    /// Pressing the button does not change its bounds.
    [[nodiscard]] Rectangle boundsUnder(const Matrix& matrix) const override;

private:
    void onTouch(TouchEvent& event);

    Ref<Image> _picture;
    double _alphaWhenDisabled = 0.5;
    bool _enabled = true;
};

} // namespace vavar
