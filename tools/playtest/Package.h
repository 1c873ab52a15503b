#pragma once

#include "gamePrototype/balance/LevelFile.h"

#include <filesystem>

namespace vavar::match3 {

/// The built package, beside the folder of the running program.
[[nodiscard]] std::filesystem::path packageFolder();

/// Each failure names the file.
Result<Value> loadModuleConfig(const std::filesystem::path& package = packageFolder());
Result<LevelFile> loadLevel(const std::filesystem::path& file);

} // namespace vavar::match3
