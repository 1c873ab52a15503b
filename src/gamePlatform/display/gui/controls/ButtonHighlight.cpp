/*
 * Runs three tweens on a button: one stretches its first child, one spreads and fades a disc
 * behind it, and one shakes the button sideways. A press calls _onOver, and so does the end of the
 * first tremor when it is not to repeat; the effects themselves run on until the owner calls stop.
 * That puts back the position and scale remembered at the start, and it needs onCreate to have
 * run, for the tremor and the circle must exist by then.
 */
#include "gamePlatform/display/gui/controls/ButtonHighlight.h"

#include "gamePlatform/display/ui/view/UIButton.h"
#include "gamePlatform/display/ui/view/UIButtonEvent.h"
#include "runtime/display/Image.h"
#include "runtime/motion/Tween.h"

namespace vavar {
namespace {

constexpr int CIRCLE_RADIUS = 38;
constexpr double CIRCLE_ALPHA = 0.4;
constexpr double CIRCLE_SPREAD = 1.4;
constexpr Point FACE_STRETCH{1.2, 1.3};
constexpr Seconds PULSE_TIME = 0.6;
constexpr Seconds PULSE_PAUSE = 1.85;

constexpr Seconds TREMOR_DELAY = 2;
constexpr Seconds TREMOR_LEG = 0.1;
constexpr int TREMOR_REPEATS = 3;
constexpr double TREMOR_REACH = 5;

Ref<Texture> circleTexture() {
    constexpr int PIXELS_PER_UNIT = 2;
    // 2 * 38 * 2 makes 152 pixels, which the texture's scale of 2 turns into 76 units, the
    // circle's diameter.
    constexpr int SIDE = 2 * CIRCLE_RADIUS * PIXELS_PER_UNIT;
    Bitmap disc(SIDE, SIDE);
    disc.paintBetween({{0, 0, SIDE, SIDE}, SIDE / 2.0}, {}, Pixel::of(WHITE));
    return Texture::fromBitmap(std::move(disc), {.scale = PIXELS_PER_UNIT});
}

} // namespace

ButtonHighlight::ButtonHighlight(UIButton& button, bool repeat, Callback<> onOver)
    : _button(button), _repeat(repeat), _onOver(std::move(onOver)), _restX(button.x()) {}

void ButtonHighlight::onCreate() {
    // The face is the child at index 0, the place that pulseCircle gives to the circle, so the
    // face has to be picked first.
    pulseFace();
    pulseCircle();
    tremble();
    _button.addEventListener(UIButtonEvent::UI_BUTTON_PRESSED, {this, [this] { _onOver(); }});
}

void ButtonHighlight::pulseFace() {
    if (_button.numChildren() == 0) {
        return;
    }
    _face = _button.getChildAt(0);
    _faceScale = {_face->scaleX(), _face->scaleY()};
    _facePulse = tween(_face, PULSE_TIME)
                     .scaleX(FACE_STRETCH.x)
                     .scaleY(FACE_STRETCH.y)
                     .ease(ease::elasticOut)
                     .repeat(Tween::FOREVER, PULSE_PAUSE);
}

void ButtonHighlight::pulseCircle() {
    _circle = make<Image>(circleTexture());
    _circle->setAlpha(CIRCLE_ALPHA);
    _circle->setTouchable(false);
    _circle->alignPivot();
    _circle->setPosition(_button.localBounds().center());
    _button.addChildAt(_circle, 0);
    tween(_circle, PULSE_TIME).scale(CIRCLE_SPREAD).alpha(0).repeat(Tween::FOREVER, PULSE_PAUSE);
}

void ButtonHighlight::tremble() {
    const auto onEnd = [this] {
        if (_repeat) {
            tremble();
        } else {
            _onOver();
        }
    };
    // The target is counted from _restX and not from the current x, so repeated tremors do not
    // drift.
    _tremor = tween(&_button, TREMOR_LEG)
                  .x(_restX + TREMOR_REACH)
                  .delay(TREMOR_DELAY)
                  .repeat(TREMOR_REPEATS)
                  .yoyo()
                  .onComplete({this, onEnd});
}

void ButtonHighlight::stop() {
    cancelCallbacks();
    _tremor->stop();
    _button.setX(_restX);
    if (_face) {
        _facePulse->stop();
        _face->setScaleX(_faceScale.x);
        _face->setScaleY(_faceScale.y);
    }
    _circle->dispose();
}

} // namespace vavar
