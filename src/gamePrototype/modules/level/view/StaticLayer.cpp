/*
 * Paints its children into one texture and draws that in their place, repainting when the number
 * of pixels per unit changes. Until a frame event has produced the picture, the children are drawn
 * directly. A change to them shows only after another flatten.
 */
#include "gamePrototype/modules/level/view/StaticLayer.h"

#include "runtime/display/Painter.h"
#include "runtime/display/RenderTexture.h"
#include "runtime/display/Stage.h"

namespace vavar::match3 {

void StaticLayer::flatten() {
    _picture.reset();
    addEventListener(EnterFrameEvent::ENTER_FRAME, {this, &StaticLayer::keepSharp});
}

void StaticLayer::render(Painter& painter) {
    if (_picture) {
        painter.drawTexture(*_picture, Matrix::translation(_pictureCorner.x, _pictureCorner.y));
    } else {
        Sprite::render(painter);
    }
}

void StaticLayer::onDispose() {
    _picture.reset();
    Sprite::onDispose();
}

void StaticLayer::keepSharp() {
    const double pixelsPerUnit = getTransformationMatrix(nullptr).a * stage()->contentScaleFactor();
    if (pixelsPerUnit > 0 && (!_picture || _picture->scale() != pixelsPerUnit)) {
        repaint(pixelsPerUnit);
    }
}

void StaticLayer::repaint(double pixelsPerUnit) {
    constexpr double ROOM_FOR_FILTERS = 12;
    const Rectangle area = localBounds().inflated(ROOM_FOR_FILTERS, ROOM_FOR_FILTERS);
    const auto picture = make<RenderTexture>(area.size(), pixelsPerUnit);
    // The texture begins at (0, 0): if the children start at x = 50, area.x is 38, so they are
    // shifted left by 38, and render adds it back.
    for (const Ref<DisplayObject>& child : children()) {
        picture->draw(*child, Matrix::translation(-area.x, -area.y));
    }
    _picture = picture;
    _pictureCorner = area.topLeft();
}

} // namespace vavar::match3
