#pragma once

#include <string>
#include <string_view>

namespace vavar {

/// In the largest unit of which it holds a whole one: "2d", "1h", "45m". The units' abbreviations are
/// taken from that section of the locale.
[[nodiscard]] std::string durationText(int minutes, std::string_view section = "general");

} // namespace vavar
