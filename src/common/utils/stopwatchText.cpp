/*
 * Splits a count of seconds into clock fields and leaves out the hours while they are zero.
 */
#include "common/utils/stopwatchText.h"

#include <fmt/format.h>

#include <algorithm>

namespace vavar {

std::string stopwatchText(int seconds, std::string_view separator) {
    seconds = std::max(seconds, 0);
    const int hours = seconds / 3600;
    // For 3725 seconds, 62 whole minutes leave 2 past the hour.
    const int minutes = seconds / 60 % 60;
    if (hours > 0) {
        return fmt::format("{1}{0}{2:02}{0}{3:02}", separator, hours, minutes, seconds % 60);
    }
    return fmt::format("{}{}{:02}", minutes, separator, seconds % 60);
}

} // namespace vavar
