#pragma once

#include "runtime/base/Result.h"
#include "runtime/base/Signal.h"

namespace vavar {

/// A sound as it lies in its file (MP3 or WAV). The device decodes it when it is first played,
/// off the loop where it can, so loading costs no more than reading.
class Sound final : public Object {
public:
    enum class State { loading, ready, failed };

    /// Starts loading a long sound, which is decoded piece by piece while it plays. It may be
    /// played at once, and is heard when it has arrived. A failure is logged.
    [[nodiscard]] static Ref<Sound> stream(const std::string& address);

    explicit Sound(std::string bytes) : _bytes(std::move(bytes)) {}

    [[nodiscard]] State state() const { return _state; }
    [[nodiscard]] bool isStreamed() const { return _streamed; }
    [[nodiscard]] const std::string& bytes() const { return _bytes; }

    /// Tells when a streamed sound has arrived or has failed to.
    [[nodiscard]] Signal<>& loadEnded() { return _loadEnded; }

private:
    void onFetched(const std::string& address, Result<std::string>& bytes);

    std::string _bytes;
    State _state = State::ready;
    bool _streamed = false;
    Signal<> _loadEnded;
};

} // namespace vavar
