/*
 * Draws a pulsing frame from four mirrored copies of one corner image. The constructor takes two
 * squares, and placeCorners sets each corner between them, driven by an endless tween that show
 * starts and hide stops.
 */
#include "gamePrototype/modules/level/view/item/SelectionFrame.h"

#include "runtime/motion/Tween.h"

namespace vavar::match3 {

namespace {

constexpr Seconds BREATH = 0.5;
/// How each copy of the top left corner is mirrored.
constexpr std::array<Point, 4> MIRRORS{{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

// The sign of a corner's scale tells which side it belongs to, so a corner scaled (-1, 1) lands at
// the square's right and top.
Point cornerFacing(const Rectangle& square, const DisplayObject& corner) {
    return {corner.scaleX() > 0 ? square.x : square.right(), corner.scaleY() > 0 ? square.y : square.bottom()};
}

} // namespace

void SelectionFrame::onCreate() {
    BaseSprite::onCreate();
    for (const Point mirror : MIRRORS) {
        const Ref<Image> corner = addImage("cell_corner");
        corner->setScaleX(mirror.x);
        corner->setScaleY(mirror.y);
    }
    setTouchable(false);
    hide();
}

void SelectionFrame::show() {
    // Stops a tween that is still running, so repeated calls never leave two moving the same
    // corners.
    hide();
    setVisible(true);
    tween(this, BREATH).repeat(Tween::FOREVER).yoyo().onUpdate({this, &SelectionFrame::placeCorners});
}

void SelectionFrame::hide() {
    Tween::stopAllOf(this);
    placeCorners(0);
    setVisible(false);
}

void SelectionFrame::placeCorners(double narrowness) {
    for (const Ref<DisplayObject>& corner : children()) {
        const Point start = cornerFacing(_wide, *corner);
        // 0 puts the corner on _wide, 1 on _narrow.
        corner->setPosition(start + (cornerFacing(_narrow, *corner) - start) * narrowness);
    }
}

} // namespace vavar::match3
