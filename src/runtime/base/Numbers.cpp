/*
 * Converts between text and doubles, and squeezes numbers into bounded integers. The parsers trim
 * the text and pass one view by reference through the take helpers, each of which removes what it
 * has read, so the order of calls is the grammar: sign, hex prefix, digits. What is left in the
 * view tells parseNumber whether the whole text was a number; the parseLeading functions ignore
 * it. NaN means that no number was found, and it survives the multiplication by the sign.
 */
#include "runtime/base/Numbers.h"

#include "runtime/base/Strings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace vavar {
namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();
constexpr std::string_view INFINITY_TEXT = "Infinity";
constexpr std::string_view DIGITS = "0123456789";
constexpr std::string_view HEX_DIGITS = "0123456789abcdefABCDEF";

// Each of these takes what it understands off the front of the text.

double takeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    return negative ? -1 : 1;
}

bool takeHexPrefix(std::string_view& text) {
    const bool found = text.starts_with("0x") || text.starts_with("0X");
    text.remove_prefix(found ? 2 : 0);
    return found;
}

double takeInteger(std::string_view& text, bool hex) {
    const std::string_view digits = text.substr(0, text.find_first_not_of(hex ? HEX_DIGITS : DIGITS));
    // from_chars leaves its target alone when it fails, so this preset is the answer then: NaN
    // without digits, infinity for a run of digits too large for a double.
    double number = digits.empty() ? NOT_A_NUMBER : INFINITE;
    std::from_chars(digits.begin(), digits.end(), number, hex ? std::chars_format::hex : std::chars_format::fixed);
    text.remove_prefix(digits.size());
    return number;
}

double takeDecimal(std::string_view& text) {
    if (text.starts_with(INFINITY_TEXT)) {
        text.remove_prefix(INFINITY_TEXT.size());
        return INFINITE;
    }
    // from_chars would also accept "inf", "nan" or a second minus, so the text must start with a
    // digit or a point. Empty text ends here too.
    if (text.find_first_of("0123456789.") != 0) {
        return NOT_A_NUMBER;
    }
    double number = NOT_A_NUMBER;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    const std::string_view taken(text.begin(), end);
    if (error == std::errc::result_out_of_range) {
        // The sign is already gone, so a minus can only belong to the exponent: "1e-400" becomes 0
        // and "1e400" infinity.
        number = taken.find('-') == std::string_view::npos ? INFINITE : 0;
    }
    text.remove_prefix(taken.size());
    return number;
}

} // namespace

std::int32_t toInt32(double number) {
    if (!std::isfinite(number)) {
        return 0;
    }
    // The remainder lies within 2^32 of zero and so fits 64 bits; narrowing then keeps the low 32
    // bits, and 4294967295 becomes -1.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(number, 0x1p32)));
}

std::int64_t toInt64(double number) {
    if (std::isnan(number)) {
        return 0;
    }
    // 2^63 is the first double past the largest result, and casting it would be undefined.
    if (std::abs(number) >= 0x1p63) {
        return number > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(number);
}

std::int32_t saturate(std::int64_t number) {
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}

std::int32_t amountOf(std::int64_t number) {
    return std::max(saturate(number), 0);
}

double roundHalfUp(double number) {
    return std::floor(number + 0.5);
}

double parseNumber(std::string_view text) {
    text = trim(text);
    // Must come before takeDecimal, which gives NaN for empty text.
    if (text.empty()) {
        return 0;
    }
    const double sign = takeSign(text);
    const double number = takeHexPrefix(text) ? takeInteger(text, true) : takeDecimal(text);
    // "12px" leaves "px" behind and so gives NaN, where parseLeadingNumber gives 12.
    return text.empty() ? sign * number : NOT_A_NUMBER;
}

double parseLeadingNumber(std::string_view text) {
    text = trim(text);
    const double sign = takeSign(text);
    return sign * takeDecimal(text);
}

double parseLeadingInteger(std::string_view text) {
    text = trim(text);
    const double sign = takeSign(text);
    const bool hex = takeHexPrefix(text);
    return sign * takeInteger(text, hex);
}

std::string numberToText(double number) {
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        return number > 0 ? "Infinity" : "-Infinity";
    }
    // Catches negative zero as well, which to_chars would write as "-0".
    if (number == 0) {
        return "0";
    }
    const bool plain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
    std::array<char, 40> buffer{};
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    const std::string text(buffer.begin(), std::to_chars(buffer.begin(), buffer.end(), number, format).ptr);
    // to_chars writes at least two exponent digits, so 1e-07 is cut to 1e-7. Positive exponents
    // start at 21 here and have no zero to lose.
    return plain ? text : replaceAll(text, "e-0", "e-");
}

} // namespace vavar
