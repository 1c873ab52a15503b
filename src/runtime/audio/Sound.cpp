/*
 * Creates a sound without bytes, fetches them, and tells the listeners of loadEnded how it went.
 */
#include "runtime/audio/Sound.h"

#include "runtime/base/Log.h"
#include "runtime/io/Fetch.h"

namespace vavar {

Ref<Sound> Sound::stream(const std::string& address) {
    auto sound = make<Sound>(std::string());
    sound->_state = State::loading;
    sound->_streamed = true;
    fetch(address,
          {sound, [self = sound.get(), address](Result<std::string>& bytes) { self->onFetched(address, bytes); }});
    return sound;
}

void Sound::onFetched(const std::string& address, Result<std::string>& bytes) {
    if (bytes) {
        _bytes = std::move(*bytes);
        _state = State::ready;
    } else {
        logWarning("Cannot load the sound {}: {}", address, bytes.error());
        _state = State::failed;
    }
    // Sent on success and failure alike, and after the state is set, because a waiting
    // SoundChannel reads the state again in start.
    _loadEnded.dispatch();
}

} // namespace vavar
