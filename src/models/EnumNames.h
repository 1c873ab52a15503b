#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

// An enum whose values have names in files or messages declares `namesOf(TheEnum)` beside itself,
// giving the names in the order of the values.
namespace vavar::match3 {

using EnumNames = std::span<const std::string_view>;

template <class Enum>
[[nodiscard]] std::string_view nameOf(Enum value) {
    return namesOf(value)[static_cast<std::size_t>(value)];
}

template <class Enum>
[[nodiscard]] std::optional<Enum> fromName(std::string_view name) {
    const EnumNames names = namesOf(Enum{});
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<Enum>(i);
        }
    }
    return std::nullopt;
}

} // namespace vavar::match3
