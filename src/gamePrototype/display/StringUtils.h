#pragma once

#include <string>

namespace vavar::match3 {

struct StringUtils {
    /// With a space between the thousands: "15 770 534".
    [[nodiscard]] static std::string formatInt(int number);
};

} // namespace vavar::match3
