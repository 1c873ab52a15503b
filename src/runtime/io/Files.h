#pragma once

#include "runtime/base/Result.h"

#include <filesystem>
#include <string_view>

namespace vavar {

/// No file, download or inflated stream of the game comes near this; what exceeds it is refused.
inline constexpr std::size_t LARGEST_FILE = std::size_t{64} << 20;

Result<std::string> readFile(const std::filesystem::path& path);

/// Past a limit on the size of files, the system ends a process that writes, unless it ignores the
/// signal: after this the write fails instead, as on a full disk, and is reported as such. It
/// changes the whole process, so the game calls it once as it starts.
void failWritesPastTheSizeLimit();

/// Writes beside the file, syncs and renames, so that a crash leaves either the old bytes or the
/// new ones. Makes the folders that lead to it. See `failWritesPastTheSizeLimit`.
Result<void> replaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Renames a file that cannot be used to "NAME.damaged-N", with the first N that is free, so that
/// whoever can mend it still finds it, and logs where it is. A file that is not there is no failure.
Result<void> setAsideDamaged(const std::filesystem::path& path);

} // namespace vavar
