#pragma once

#include <cstdint>

namespace vavar {

/// 0xRRGGBB.
using Color = std::uint32_t;

inline constexpr Color WHITE = 0xFFFFFF;

enum class BlendMode : std::uint8_t {
    /// Whatever the parent uses.
    inherit,
    normal,
    add,
    multiply,
    screen,
    /// Takes away what lies beneath, as far as the drawing is opaque.
    erase,
    /// Replaces what lies beneath.
    none,
};

enum class Smoothing : std::uint8_t { none, bilinear, trilinear };

/// How one quad is drawn. The colour and the alpha multiply the texture's.
struct Paint {
    Color color = WHITE;
    double alpha = 1;
    BlendMode blendMode = BlendMode::inherit;
    Smoothing smoothing = Smoothing::bilinear;
};

} // namespace vavar
