/*
 * Opens the SDL_mixer shared library and fills a table of function pointers by symbol name,
 * handing back the table or the first failure.
 */
#include "runtime/audio/sdl/MixerLibrary.h"

#include "runtime/base/SharedLibrary.h"

namespace vavar {
namespace {

// The version of its interface that the headers describe.
constexpr const char* FILE_NAME = "libSDL2_mixer-2.0.so.0";

} // namespace

Result<const MixerLibrary*> MixerLibrary::load() {
    return SharedLibrary::loadOnce<MixerLibrary>(FILE_NAME, [](const SharedLibrary& library, MixerLibrary& mixer) {
        Result<void> found;
#define VAVAR_MIXER_FIND(name)                                                                                         \
    if (found) {                                                                                                       \
        found = library.find(mixer.name, "Mix_" #name);                                                                \
    }
        // Makes one look-up per listed name, so `OpenAudio` is filled from "Mix_OpenAudio"; after
        // a failure `found` is false and the remaining look-ups are skipped.
        VAVAR_MIXER_FUNCTIONS(VAVAR_MIXER_FIND)
#undef VAVAR_MIXER_FIND
        return found;
    });
}

} // namespace vavar
