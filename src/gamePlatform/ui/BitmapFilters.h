#pragma once

#include "runtime/base/Object.h"

#include <cstdint>

namespace vavar {

/// The settings of a glow that is baked into a picture. Unlike a fragment filter, it cannot be put
/// on an element.
struct BitmapGlowFilter : Object {
    std::uint32_t color = 0;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 6;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
};

/// The same for a drop shadow, which is a glow set off to one side.
struct BitmapShadowFilter final : BitmapGlowFilter {
    BitmapShadowFilter() {
        blurX = blurY = 4;
        strength = 1;
    }

    double distance = 4;
    /// In degrees.
    double angle = 45;
    bool hideObject = false;
};

} // namespace vavar
