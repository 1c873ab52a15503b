/*
 * Inserts the spaces from right to left, so that the positions still to come stay valid.
 */
#include "gamePrototype/display/StringUtils.h"

namespace vavar::match3 {

std::string StringUtils::formatInt(int number) {
    constexpr std::size_t GROUP = 3;
    std::string text = std::to_string(number);
    const std::size_t firstDigit = number < 0 ? 1 : 0;
    // 1234567 gets spaces at 4 and then at 1, giving "1 234 567". The sign is not counted as a
    // digit, so -123 stays whole: 4 > 1 + 3 is false.
    for (std::size_t end = text.size(); end > firstDigit + GROUP; end -= GROUP) {
        text.insert(end - GROUP, 1, ' ');
    }
    return text;
}

} // namespace vavar::match3
