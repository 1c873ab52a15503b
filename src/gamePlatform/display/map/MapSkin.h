#pragma once

#include "gamePlatform/ApplicationProperties.h"
#include "runtime/base/Geometry.h"
#include "runtime/base/Numbers.h"

namespace vavar::mapSkin {

// The skin's "map." properties, named without that prefix. Each throws if its key is missing.

[[nodiscard]] inline std::string text(const std::string& key) {
    return ApplicationProperties::getSkinProperty("map." + key);
}

[[nodiscard]] inline double number(const std::string& key) {
    return parseLeadingNumber(text(key));
}

[[nodiscard]] inline int integer(const std::string& key) {
    return toInt32(parseLeadingInteger(text(key)));
}

/// Hexadecimal, with or without "0x".
[[nodiscard]] inline std::uint32_t color(const std::string& key) {
    return static_cast<std::uint32_t>(std::strtoul(text(key).c_str(), nullptr, 16));
}

/// The two properties that add ".x" and ".y" to the key.
[[nodiscard]] inline Point point(const std::string& key) {
    return {number(key + ".x"), number(key + ".y")};
}

} // namespace vavar::mapSkin
