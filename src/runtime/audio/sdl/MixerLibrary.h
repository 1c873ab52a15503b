#pragma once

#include "runtime/base/Result.h"

#include <SDL_mixer.h>

namespace vavar {

// The functions of SDL_mixer that the game calls, each by its name without "Mix_".
// clang-format off
#define VAVAR_MIXER_FUNCTIONS(function)                                                     \
    function(OpenAudio) function(CloseAudio) function(Quit) function(AllocateChannels)      \
    function(LoadWAV_RW) function(FreeChunk) function(LoadMUS_RW) function(FreeMusic)       \
    function(PlayChannelTimed) function(HaltChannel) function(Volume) function(SetPanning)  \
    function(Pause) function(Resume) function(Playing) function(PlayMusic)                  \
    function(PauseMusic) function(ResumeMusic) function(PlayingMusic) function(VolumeMusic)
// clang-format on

/// SDL_mixer, loaded when the first sound plays and not at the start: its decoders bring a score
/// of other libraries along, and the start waits for each library loaded with it, as does every
/// look-up of a symbol by the graphics driver, which searches them all.
struct MixerLibrary {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument names the pointer declared
#define VAVAR_MIXER_POINTER(name) decltype(&::Mix_##name) name = nullptr;
    VAVAR_MIXER_FUNCTIONS(VAVAR_MIXER_POINTER)
#undef VAVAR_MIXER_POINTER

    /// The same each time; fails if the library or one of its functions is missing.
    [[nodiscard]] static Result<const MixerLibrary*> load();
};

} // namespace vavar
