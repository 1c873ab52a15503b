#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace vavar {

/// Where a text may be cut without breaking what a reader sees as one character: a flag, a family
/// joined by zero-width joiners, a letter and its marks. ICU finds the edges of these clusters.
/// The result holds 0, the index of each character that begins a cluster, and the text's size.
[[nodiscard]] std::vector<std::size_t> graphemeEdges(std::u32string_view text);

} // namespace vavar
