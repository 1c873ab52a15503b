/*
 * Resolves the markup of a locale text in three separate passes: gender forms, plural forms and
 * placeholders. Each takes a text and returns it with its own kind of markup replaced, and shares
 * no state with the others. The first two edit the string in place and go on behind what they put
 * in, while the last builds a new string. Markup that is malformed or has no matching argument
 * stays in the text as it stands.
 */
#include "gamePlatform/controllers/localization/TextMarkup.h"

#include "runtime/base/Numbers.h"
#include "runtime/base/Strings.h"

#include <fmt/core.h>

#include <array>
#include <optional>

namespace vavar {

namespace {

constexpr auto NOWHERE = std::string::npos;

std::size_t pluralIndex(double number, PluralRule rule) {
    if (rule == PluralRule::english) {
        return number == 1 ? 0 : 1;
    }
    // The leading zero gives a one-digit number a tens digit too, so the look at the last but one
    // character stays inside the string.
    const std::string digits = "0" + numberToText(number);
    const char last = digits.back();
    // A tens digit of 1 is tested first, because it overrules the last digit: 12 gives "012" and
    // takes form 2, while 22 gives "022" and takes form 1.
    if (digits[digits.size() - 2] == '1') {
        return 2;
    }
    if (last == '1') {
        return 0;
    }
    return last >= '2' && last <= '4' ? 1 : 2;
}

struct PluralForm {
    std::array<std::string, 3> alternatives;
    std::size_t end = 0;
};

/// Reads the "day|days|days=" that starts at `position`.
std::optional<PluralForm> readAlternatives(std::string_view text, std::size_t position) {
    PluralForm form;
    for (std::string& alternative : form.alternatives) {
        const bool isLast = &alternative == &form.alternatives.back();
        // A digit in a form, or a fourth form, stops the search early and refuses the whole group,
        // so a stray "=1|" cannot swallow the text up to some later "=".
        const std::size_t stop = text.find_first_of(isLast ? "0123456789|=" : "0123456789|", position);
        if (stop == NOWHERE || text[stop] != (isLast ? '=' : '|')) {
            return std::nullopt;
        }
        alternative = text.substr(position, stop - position);
        position = stop + 1;
    }
    form.end = position;
    return form;
}

} // namespace

std::string resolveGenderForms(std::string text, bool isMale) {
    for (std::size_t start = text.find("!|"); start != NOWHERE; start = text.find("!|", start)) {
        const std::size_t end = text.find("|!", start + 2);
        if (end == NOWHERE) {
            break;
        }
        const auto alternatives = split(text.substr(start + 2, end - start - 2), "|");
        // A single form serves both genders.
        const std::string& chosen = alternatives[isMale || alternatives.size() == 1 ? 0 : 1];
        text.replace(start, end + 2 - start, chosen);
        start += chosen.size();
    }
    return text;
}

std::string resolvePluralForms(std::string text, const ValueArray& arguments, PluralRule rule) {
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string opening = fmt::format("={}|", index + 1);
        for (std::size_t start = text.find(opening); start != NOWHERE; start = text.find(opening, start)) {
            if (const auto form = readAlternatives(text, start + opening.size())) {
                const std::string& chosen = form->alternatives[pluralIndex(arguments[index].toNumber(), rule)];
                text.replace(start, form->end - start, chosen);
                start += chosen.size();
            } else {
                // Stepping over an opening that has no valid forms keeps the loop from finding the
                // same one for ever.
                start += opening.size();
            }
        }
    }
    return text;
}

std::string fillPlaceholders(std::string_view text, const ValueArray& arguments) {
    std::map<std::string, const Value*> unused;
    for (const Value& argument : arguments) {
        unused.emplace(fmt::format("={}=", unused.size() + 1), &argument);
    }
    std::string result;
    while (!text.empty()) {
        const auto found =
            std::ranges::find_if(unused, [&](const auto& entry) { return text.starts_with(entry.first); });
        if (found == unused.end()) {
            result += text.front();
            text.remove_prefix(1);
        } else {
            result += found->second->toString();
            text.remove_prefix(found->first.size());
            // Each argument is used up once: "=1= and =1=" with the argument 5 gives "5 and =1=".
            unused.erase(found);
        }
    }
    return result;
}

} // namespace vavar
