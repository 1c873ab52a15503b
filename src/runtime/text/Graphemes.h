#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vavar {

/// Where a text may be cut without breaking what a reader sees as one character: a flag, a family
/// joined by zero-width joiners, a letter and its marks. ICU finds the edges of these clusters.
/// The result holds 0, the index of each character that begins a cluster, and the text's size.
[[nodiscard]] std::vector<std::size_t> graphemeEdges(std::u32string_view text);

/// A name from outside as the game keeps it, searches it and shows it: at most 32 characters as a
/// reader sees them and 256 letters, more than any field shows, the last of them "…" where the name
/// was longer. It is cut between such characters, or inside the first where that alone is longer.
/// Malformed UTF-8 is mended to U+FFFD. What a name costs from then on is what can be shown of it,
/// however long the name that came. A name within the bounds comes back as it was.
[[nodiscard]] std::string boundedName(std::string_view name);

} // namespace vavar
