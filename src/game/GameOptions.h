#pragma once

#include "runtime/base/Geometry.h"

#include <filesystem>
#include <optional>

namespace CLI {
class App;
}

namespace vavar {

enum class PhonePlatform { android, ios };

/// What the command line says about a run of the game.
struct GameOptions {
    /// Empty for the game's folder in the user's data directory.
    std::filesystem::path dataDir;
    /// Empty for the package beside the program. Only tests name another.
    std::filesystem::path package;
    std::optional<Size> size;
    /// Empty for the package's own root file.
    std::filesystem::path rootFile;
    /// No network, store or social network.
    bool offline = false;
    /// A simulated run writes each save at once, unless it is told to do as the live game does.
    bool savesInBackground = false;
    PhonePlatform platform = PhonePlatform::android;

    /// Declares the options on a command line, which fills them in when it is parsed.
    void addTo(CLI::App& commandLine);
};

/// True for a size that a window may have.
[[nodiscard]] bool isWindowSize(Size size);

} // namespace vavar
