/*
 * Paints a faint fill and a border over the parent's local bounds, which are read anew at each
 * rendering.
 */
#include "gamePlatform/display/ui/view/UIDebugDraw.h"

#include "runtime/display/Painter.h"

namespace vavar {

namespace {

constexpr Paint FILL{0x111111, 0.1};
constexpr Paint LINE{0xFF1BE2, 0.8};
constexpr double LINE_WIDTH = 3;

} // namespace

UIDebugDraw::UIDebugDraw() {
    setIncludeInLayout(false);
    setTouchable(false);
}

void UIDebugDraw::render(Painter& painter) {
    const Rectangle box = parent()->localBounds();
    // The line straddles the edge, with 1.5 units outside the box and 1.5 inside.
    const Rectangle outer = box.inflated(LINE_WIDTH / 2, LINE_WIDTH / 2);
    const Rectangle inner = box.inflated(-LINE_WIDTH / 2, -LINE_WIDTH / 2);
    painter.fill(box, FILL);
    painter.fill({outer.x, outer.y, outer.width, LINE_WIDTH}, LINE);
    painter.fill({outer.x, inner.bottom(), outer.width, LINE_WIDTH}, LINE);
    // The upright strips span only the inner height, because overlapping corners would look darker
    // with a translucent paint.
    painter.fill({outer.x, inner.y, LINE_WIDTH, inner.height}, LINE);
    painter.fill({inner.right(), inner.y, LINE_WIDTH, inner.height}, LINE);
}

} // namespace vavar
