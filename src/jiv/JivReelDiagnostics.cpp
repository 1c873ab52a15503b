// What a reel can draw to help find faults in an animation.

#include "jiv/JivReel.h"

#include "jiv/JivPart.h"
#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"

namespace vavar {

namespace {

constexpr Color RED = 0xFF0000;
constexpr double BAR_THICKNESS = 2;
constexpr double ORIGIN_SIDE = 5;
constexpr double POINT_SIDE = 4;
// Four rows of five, for red, green, blue and alpha: red becomes a constant 255, green and blue 0,
// and alpha is kept, so the shape stays recognisable.
constexpr ColorMatrixFilter::Rows SOLID_RED{0, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};

// Each cost is the colour channel that shows it.
constexpr Color MASKED = 0xFF0000;
constexpr Color FILTERED = 0x00FF00;
constexpr Color TRANSLUCENT = 0x0000FF;

// Each thread has its own switch, which covers all the reels drawn on it.
thread_local bool renderingDebug = false;

Ref<Quad> addBox(Sprite& parent, const Rectangle& area, Color color) {
    auto quad = parent.addNew<Quad>(area.width, area.height, color);
    quad->setPosition(area.topLeft());
    return quad;
}

// The bars lie inside the bounds: for 100 by 50 at (10, 20) the bottom bar starts at y 68 and the
// right one at x 108. Empty bounds leave just the square at the origin.
Ref<Sprite> makeBoundsOverlay(const Rectangle& bounds) {
    auto overlay = make<Sprite>();
    if (!bounds.isEmpty()) {
        addBox(*overlay, {bounds.x, bounds.y, bounds.width, BAR_THICKNESS}, RED);
        addBox(*overlay, {bounds.x, bounds.bottom() - BAR_THICKNESS, bounds.width, BAR_THICKNESS}, RED);
        addBox(*overlay, {bounds.x, bounds.y, BAR_THICKNESS, bounds.height}, RED);
        addBox(*overlay, {bounds.right() - BAR_THICKNESS, bounds.y, BAR_THICKNESS, bounds.height}, RED);
    }
    addBox(*overlay, {0, 0, ORIGIN_SIDE, ORIGIN_SIDE}, RED);
    return overlay;
}

} // namespace

void JivReel::setRenderingDebug(bool on) {
    renderingDebug = on;
}

void JivReel::showRenderingCost(const TimelineInstance& instance, const JivPart& part) {
    if (!renderingDebug) {
        return;
    }
    // The costs are combined as bits, so a masked and translucent image turns 0xFF00FF. `mask` is
    // tested for presence, so a mask at index 0 counts too.
    const Color costs = _inheritedCosts | (part.object().mask ? MASKED : 0) | (part.object().filter ? FILTERED : 0) |
                        (instance.alpha < 1 ? TRANSLUCENT : 0);
    // A started nested reel gets the sum and places its parts again, which colours its images
    // without raising frame events twice. Comparing with the stored sum keeps this from repeating
    // at each drawing.
    if (JivReel* reel = part.reel(); reel && reel->_started && reel->_inheritedCosts != costs) {
        reel->_inheritedCosts = costs;
        reel->placeParts();
    } else if (part.image() && costs != 0) {
        part.image()->setColor(costs);
    }
}

void JivReel::drawDebugRegions() {
    const Ref timeline = _timeline;
    if (!timeline) {
        return;
    }
    for (const DebugRegion& region : timeline->config().debugRegions) {
        // A region without size would be invisible, so it is widened by 2 on each side: a point at
        // (30, 40) becomes a box of 4 by 4 at (28, 38).
        const bool isPoint = region.area.size() == Size{};
        const Rectangle area = isPoint ? region.area.inflated(POINT_SIDE / 2, POINT_SIDE / 2) : region.area;
        addBox(*this, area, region.color)->setAlpha(region.alpha);
    }
}

void JivReel::showBounds(bool show) {
    if (!_timeline || !_timeline->config().bounds) {
        return;
    }
    // The overlay is built on first use and then kept; hiding it only takes it out of the
    // children.
    if (!_boundsOverlay) {
        const Matrix scaling = Matrix::scaling(_timeline->scale(), _timeline->scale());
        _boundsOverlay = makeBoundsOverlay(scaling.mapBounds(*_timeline->config().bounds));
    }
    show ? addChild(_boundsOverlay) : removeChild(_boundsOverlay);
}

void JivReel::showMaskByID(std::string_view id) {
    if (const Ref mask = partWithId(id); mask && mask->maskContainer()) {
        placeMask(*mask);
        mask->view().setFilter(make<ColorMatrixFilter>(SOLID_RED));
        // Once the container has no mask, its parts show in full and the mask's view can be added
        // as an ordinary child on this reel.
        mask->maskContainer()->setMask(nullptr);
        addChild(&mask->view());
    }
}

void JivReel::hideMaskByID(std::string_view id) {
    if (const Ref mask = partWithId(id); mask && mask->maskContainer()) {
        mask->view().setFilter(nullptr);
        // Placed again, since the reel may have moved to another frame while the mask was on show.
        placeMask(*mask);
        removeChild(&mask->view());
        mask->maskContainer()->setMask(&mask->view());
    }
}

// Needs a live timeline, which the callers ensure by having found a part. If the frame has several
// instances of the mask the last one wins, and with none the view stays where it is.
void JivReel::placeMask(JivPart& mask) {
    for (const TimelineInstance& instance : _timeline->config().frames[_frame].instances) {
        if (instance.object < _parts.size() && _parts[instance.object] == &mask) {
            mask.placeView(instance.matrix);
        }
    }
}

void JivReel::setDebugAlpha(double alpha) {
    // Only the first call saves the alpha. From 0.8, a lowlight and then a highlight still leave
    // 0.8 to go back to.
    _alphaBeforeDebug = _alphaBeforeDebug.value_or(this->alpha());
    setAlpha(alpha);
}

void JivReel::debugResetLight() {
    setAlpha(std::exchange(_alphaBeforeDebug, std::nullopt).value_or(alpha()));
}

} // namespace vavar
