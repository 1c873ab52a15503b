/*
 * Stretches the stage over its viewport, each axis by its own factor, and answers a point that
 * hits no child with itself.
 */
#include "runtime/display/Stage.h"

namespace vavar {

Stage::Stage() {
    _stage = this;
}

Matrix Stage::toWindow() const {
    return {_viewPort.width / _size.width, 0, 0, _viewPort.height / _size.height, _viewPort.x, _viewPort.y};
}

DisplayObject* Stage::objectAt(Point point) {
    DisplayObject* hit = DisplayObjectContainer::objectAt(point);
    return hit ? hit : this;
}

} // namespace vavar
