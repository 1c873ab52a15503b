#pragma once

#include <string_view>

namespace vavar {

enum class HAlign { left, center, right };
enum class VAlign { top, center, bottom };

/// These throw for a name that is none of the three; "middle" is another word for the vertical centre.
[[nodiscard]] HAlign hAlignNamed(std::string_view name);
[[nodiscard]] VAlign vAlignNamed(std::string_view name);

/// How much of the spare room goes before the thing aligned.
template <class Align>
[[nodiscard]] constexpr double alignedOffset(Align align, double spareRoom) {
    return spareRoom * static_cast<int>(align) / 2;
}

} // namespace vavar
