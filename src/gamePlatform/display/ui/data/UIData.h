#pragma once

#include "common/utils/SafeReadData.h"
#include "runtime/base/Numbers.h"

namespace vavar {

/// A description, or a piece of one, read by paths such as "properties/perkId". Every record has
/// a copy of its own, so the registry's descriptions never change.
class UIData : public SafeReadData {
public:
    static constexpr std::string_view IDENT = "ident";
    static constexpr std::string_view TARGET_IDENT = "target_ident";
    static constexpr std::string_view CONTENT = "content";
    static constexpr std::string_view PROPERTIES = "properties";

    explicit UIData(Value input = {}) : SafeReadData(std::move(input)) {}

    /// A number, or a text such as "0xa9350a".
    [[nodiscard]] std::uint32_t readColor(std::string_view path, std::uint32_t fallback) const {
        return static_cast<std::uint32_t>(toInt32(readNumber(path, fallback)));
    }
};

} // namespace vavar
