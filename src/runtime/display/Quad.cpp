/*
 * Fills the object's own bounds with its colour.
 */
#include "runtime/display/Quad.h"

#include "runtime/display/Painter.h"

namespace vavar {

void Quad::render(Painter& painter) {
    painter.fill(localBounds(), {.color = _color});
}

} // namespace vavar
