#pragma once

#include <string_view>

namespace vavar::match3 {

/// The module's fonts. The outline font comes with the package, where text rendering finds it by
/// its name; making a `FontManager` reads it before the first text needs it.
class FontManager {
public:
    static constexpr std::string_view FONT_NAME = "DRAgu";
    /// The bitmap font of the counters, loaded with the module.
    static constexpr std::string_view COUNTER_FONT = "game_counter";

    FontManager();
};

} // namespace vavar::match3
