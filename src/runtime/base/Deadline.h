#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Clock.h"
#include "runtime/base/Timer.h"

namespace vavar {

/// One wait on the outside world, and its end. `start` opens the wait with what to do when no answer
/// comes in time, and the answer's handler goes through `answer`: whichever comes first, the answer or
/// the end, closes the wait, and the other is never heard. An answer that comes late is so dropped
/// here, not by a flag in each caller.
///
/// A wait that has no end (a person choosing friends in a dialog) takes no deadline.
class Deadline {
public:
    /// How long the game waits for any answer from outside, unless a wait's own rule says otherwise.
    static constexpr Milliseconds OUTSIDE_WORLD = 30'000;

    explicit Deadline(Milliseconds length = OUTSIDE_WORLD) : _length(length) {}
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

    /// Opens a new wait. One still open is closed first, and neither its end nor its answer is heard.
    void start(Callback<> onExpired);
    /// The handler of the open wait's answer: it closes the wait, and does nothing once the wait has
    /// closed or a new one has started.
    template <class... Args>
    [[nodiscard]] Callback<Args...> answer(Callback<Args...> handler) {
        return {&_wait, [this, handler = std::move(handler)](Args... args) {
                    const Callback<Args...> heard = handler;
                    close();
                    heard(args...);
                }};
    }
    /// Closes the wait: neither its end nor its answer is heard.
    void close();

    [[nodiscard]] bool isOpen() const { return _end.pending(); }
    [[nodiscard]] Milliseconds length() const { return _length; }

private:
    Milliseconds _length;
    Owner _wait;
    Timer _end;
};

} // namespace vavar
