#pragma once

#include "runtime/io/Files.h"

namespace vavar {

/// True if the bytes start with the two of the gzip signature.
[[nodiscard]] bool isGzip(std::string_view bytes);

/// Inflates one gzip member. Refuses one that is damaged, cut short or larger than the limit.
Result<std::string> gunzip(std::string_view bytes, std::size_t limit = LARGEST_FILE);

} // namespace vavar
