#pragma once

#include <string>
#include <string_view>

namespace vavar {

/// "0:59", "30:00" or "1:02:05". A countdown that is overdue shows "0:00".
[[nodiscard]] std::string stopwatchText(int seconds, std::string_view separator = ":");

} // namespace vavar
