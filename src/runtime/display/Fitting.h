#pragma once

#include "runtime/base/Geometry.h"

namespace vavar {

/// The smallest rectangle of that shape that covers the area, centred on it.
[[nodiscard]] constexpr Rectangle covering(Size shape, const Rectangle& area) {
    const double scale = std::max(area.width / shape.width, area.height / shape.height);
    const Size size{shape.width * scale, shape.height * scale};
    return {area.center().x - size.width / 2, area.center().y - size.height / 2, size.width, size.height};
}

} // namespace vavar
