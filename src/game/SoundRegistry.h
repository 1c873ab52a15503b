#pragma once


#include <span>
#include <string_view>

namespace vavar {

/// A packaged sound, by its file's name without the extension, under the id that plays it.
struct GameSound {
    std::string_view id;
    std::string_view file;
};

/// The sounds of the default group.
[[nodiscard]] std::span<const GameSound> soundEffects();

/// Tells the sound manager of every effect, jingle and piece of music. Needs the loaded assets.
void initSounds();

} // namespace vavar
