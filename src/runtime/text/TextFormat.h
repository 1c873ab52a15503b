#pragma once

#include "runtime/base/Geometry.h"
#include "runtime/text/Alignment.h"

#include <cstdint>
#include <string>

namespace vavar {

/// A band of colour around every letter. Bitmap fonts bring their own and ignore it.
struct TextOutline {
    double width = 0;
    std::uint32_t color = 0;

    bool operator==(const TextOutline&) const = default;
};

/// A hard copy of the letters, outline included, that lies behind them.
struct TextShadow {
    Point offset;
    std::uint32_t color = 0;
    double alpha = 1;

    bool operator==(const TextShadow&) const = default;
};

/// How a text looks: `{.font = "MavinRound", .size = 40, .color = 0xFFFFFF}`. Lengths are units.
struct TextFormat {
    /// As `size`: the size that a bitmap font was drawn at.
    static constexpr double NATIVE_SIZE = -1;

    std::string font = "Arial";
    double size = 12;
    std::uint32_t color = 0;
    HAlign hAlign = HAlign::center;
    VAlign vAlign = VAlign::center;
    bool wordWrap = true;
    /// Makes the font smaller until the text fits its box.
    bool autoScale = false;
    /// With `autoScale`, the smallest that the font may become: a text that does not fit even so is
    /// cut short with "…", between two characters as a reader sees them. At 0 it shrinks to a few points.
    double shortestSize = 0;
    bool kerning = true;
    bool underline = false;
    /// Extra room between lines, and after each letter.
    double leading = 0;
    double letterSpacing = 0;
    TextOutline outline;
    TextShadow shadow;

    bool operator==(const TextFormat&) const = default;
};

} // namespace vavar
