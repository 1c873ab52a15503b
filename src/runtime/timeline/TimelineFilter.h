#pragma once

#include "runtime/base/Object.h"
#include "runtime/display/Paint.h"

#include <array>
#include <optional>

namespace vavar {

class Filter;

/// The effect that a timeline puts on one of its parts: a colour matrix, a glow or a plain blur.
struct TimelineFilter {
    double blur = 0;
    std::optional<Color> glow;
    std::optional<std::array<double, 20>> colorMatrix;

    [[nodiscard]] Ref<Filter> makeFilter(double scale) const;

    bool operator==(const TimelineFilter&) const = default;
};

} // namespace vavar
