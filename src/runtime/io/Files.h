#pragma once

#include "runtime/base/Result.h"

#include <filesystem>
#include <string_view>

namespace vavar {

/// No file, download or inflated stream of the game comes near this; what exceeds it is refused.
inline constexpr std::size_t LARGEST_FILE = std::size_t{64} << 20;

Result<std::string> readFile(const std::filesystem::path& path);

/// Writes beside the file, syncs and renames, so that a crash leaves either the old bytes or the
/// new ones. Makes the folders that lead to it.
Result<void> replaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Renames a file that cannot be used to "NAME.damaged-N", with the first N that is free, so that
/// whoever can mend it still finds it, and logs where it is. A file that is not there is no failure.
Result<void> setAsideDamaged(const std::filesystem::path& path);

} // namespace vavar
