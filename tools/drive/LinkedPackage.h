#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vavar::drive {

/// Fills the folder with links to the built package's files, for a run that is to see some replaced.
void linkPackage(const std::filesystem::path& folder);

/// Puts these bytes in the place of one such link. Without bytes the file is missing.
void replaceInPackage(const std::filesystem::path& folder, std::string_view address,
                      const std::optional<std::string>& bytes);

} // namespace vavar::drive
