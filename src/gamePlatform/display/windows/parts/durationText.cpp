/*
 * Turns minutes into a short text in a single unit and drops the remainder.
 */
#include "gamePlatform/display/windows/parts/durationText.h"

#include "gamePlatform/utils/translate.h"

namespace vavar {

namespace {

constexpr int MINUTES_IN_AN_HOUR = 60;
constexpr int MINUTES_IN_A_DAY = 24 * MINUTES_IN_AN_HOUR;

} // namespace

std::string durationText(int minutes, std::string_view section) {
    // The largest unit is tested first, as a whole day would pass the hour test too: 1500 gives 1
    // day, 1439 gives 23 hours.
    if (minutes >= MINUTES_IN_A_DAY) {
        return std::to_string(minutes / MINUTES_IN_A_DAY) + translate(section, "days_abbr");
    }
    if (minutes >= MINUTES_IN_AN_HOUR) {
        return std::to_string(minutes / MINUTES_IN_AN_HOUR) + translate(section, "hours_abbr");
    }
    return std::to_string(minutes) + translate(section, "minutes_abbr");
}

} // namespace vavar
