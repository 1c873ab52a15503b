#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The one set of conversions between numbers and text. None depends on the C locale.
namespace vavar {

/// Cuts off the fraction and wraps around; NaN and the infinities give 0.
[[nodiscard]] std::int32_t toInt32(double number);
/// Cuts off the fraction and stops at the ends of the range; NaN gives 0.
[[nodiscard]] std::int64_t toInt64(double number);
/// Stops at the ends of the 32-bit range.
[[nodiscard]] std::int32_t saturate(std::int64_t number);
/// A count or an amount: as `saturate`, and never below 0.
[[nodiscard]] std::int32_t amountOf(std::int64_t number);
/// Rounds halves upwards, so -2.5 gives -2.
[[nodiscard]] double roundHalfUp(double number);

/// The whole text as a decimal or "0x" number. Blank text is 0, anything else NaN.
[[nodiscard]] double parseNumber(std::string_view text);
/// The decimal number that the text starts with ("1.5px" is 1.5), or NaN.
[[nodiscard]] double parseLeadingNumber(std::string_view text);
/// The whole decimal or "0x" number that the text starts with ("1.5px" is 1), or NaN.
[[nodiscard]] double parseLeadingInteger(std::string_view text);

/// The shortest text that reads back as the same number: "3", "0.1", "1e+21", "NaN".
[[nodiscard]] std::string numberToText(double number);

} // namespace vavar
