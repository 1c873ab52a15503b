/*
 * Splits a written size into a number, an offset and two flags once, so that it can be resolved
 * against any base later.
 */
#include "gamePlatform/display/ui/data/UISizeData.h"

#include "runtime/base/Numbers.h"
#include "runtime/base/Strings.h"

namespace vavar {

std::optional<UISizeData> UISizeData::read(const Value& source) {
    if (!source.toBool()) {
        return std::nullopt;
    }
    // "100%-20" splits at the minus into 100 and 20, giving value 100, offset -20 and isRelative;
    // a base of 300 then resolves to 280.
    const std::string text = source.toString();
    const bool subtracts = contains(text, "-");
    const auto terms = split(replaceAll(text, "%", ""), subtracts ? "-" : "+");
    const double offset = terms.size() > 1 ? parseNumber(terms[1]) : 0;
    return UISizeData{.value = parseNumber(terms[0]),
                      .offset = subtracts ? -offset : offset,
                      .isRelative = contains(text, "%"),
                      .isAuto = contains(text, "auto")};
}

double UISizeData::resolve(double base) const {
    if (isAuto) {
        return 0;
    }
    return (isRelative ? base / 100 * value : value) + offset;
}

} // namespace vavar
