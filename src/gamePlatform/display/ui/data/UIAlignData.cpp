/*
 * Turns an align value into a side and an offset for each axis. The object form and the string
 * form both end in readToken(), which takes a letter as the side and the rest as a number: "T-40"
 * gives top and -40.
 */
#include "gamePlatform/display/ui/data/UIAlignData.h"

#include "runtime/base/Numbers.h"
#include "runtime/base/Strings.h"

namespace vavar {

namespace {

// In the order of the sides' values.
constexpr std::string_view HORIZONTAL_LETTERS = "LCR";
constexpr std::string_view VERTICAL_LETTERS = "TMB";

template <class Side>
UIAlignValue<Side> readToken(std::string_view token, std::string_view letters) {
    if (token.starts_with('-')) {
        token.remove_prefix(1);
    }
    UIAlignValue<Side> align;
    if (const std::size_t position = token.find_first_of(letters); position != std::string_view::npos) {
        // A letter's place in the list is the side's value, as R at 2 in "LCR". Without a letter
        // the default side stays.
        align.value = static_cast<Side>(letters.find(token[position]));
        token.remove_prefix(position + 1);
    }
    align.offset = toInt32(parseNumber(token));
    return align;
}

} // namespace

UIAlignData UIAlignData::read(const Value& source) {
    UIAlignData align;
    if (source.isObject()) {
        align.horizontal = readToken<HAlign>(source["horizontal"].toString(), HORIZONTAL_LETTERS);
        align.vertical = readToken<VAlign>(source["vertical"].toString(), VERTICAL_LETTERS);
    } else if (source.toBool()) {
        // "C, T-40" becomes "C" and "T-40", while ",B" leaves the horizontal side unset.
        const auto tokens = split(replaceAll(source.toString(), " ", ""), ",");
        if (!tokens[0].empty()) {
            align.horizontal = readToken<HAlign>(tokens[0], HORIZONTAL_LETTERS);
        }
        if (tokens.size() > 1 && !tokens[1].empty()) {
            align.vertical = readToken<VAlign>(tokens[1], VERTICAL_LETTERS);
        }
    }
    return align;
}

} // namespace vavar
