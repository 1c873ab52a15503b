#pragma once

#include "runtime/base/Value.h"

// The markup inside the texts of a locale.
namespace vavar {

enum class PluralRule {
    /// One, and many.
    english,
    /// One (21), a few (22) and many (25, 11).
    slavic,
};

/// Resolves every "!|his|her|!".
[[nodiscard]] std::string resolveGenderForms(std::string text, bool isMale);
/// Resolves every "=N|day|days|days=" by the value of argument N, counted from 1.
[[nodiscard]] std::string resolvePluralForms(std::string text, const ValueArray& arguments, PluralRule rule);
/// Replaces the first "=N=" by argument N. What an argument brings in is never read as markup.
[[nodiscard]] std::string fillPlaceholders(std::string_view text, const ValueArray& arguments);

} // namespace vavar
