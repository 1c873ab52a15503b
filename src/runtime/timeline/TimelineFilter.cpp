/*
 * Builds the filter for a part of a timeline: a colour matrix goes before a glow and a glow before
 * a blur, and only the blur's reach follows the scale.
 */
#include "runtime/timeline/TimelineFilter.h"

#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/GlowFilter.h"

namespace vavar {

Ref<Filter> TimelineFilter::makeFilter(double scale) const {
    if (colorMatrix) {
        return make<ColorMatrixFilter>(*colorMatrix);
    }
    const Blur spread{.x = blur * scale, .y = blur * scale};
    if (glow) {
        return make<GlowFilter>(Glow{.color = *glow, .blur = spread});
    }
    return make<BlurFilter>(spread);
}

} // namespace vavar
