#pragma once

#include "runtime/display/Fitting.h"
#include "runtime/display/Image.h"

namespace vavar {

/// Scales the picture evenly until it fills the area, and centres it there.
inline void cover(Image& picture, const Rectangle& area) {
    const Rectangle place = covering(picture.texture()->size(), area);
    picture.setPosition(place.topLeft());
    picture.setSize(place.width, place.height);
}

} // namespace vavar
