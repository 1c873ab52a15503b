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
/// A wait that has no end (a person choosing friends in a dialog) takes no deadline. Where the outside
/// world's steps come around such a wait (a store's steps around its own confirmation sheet), `hold`
/// lets the wait go on without an end while the person is there, and `resume` gives it back its whole
/// length once they have left.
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
    /// The open wait goes on, with no end, until `resume` or `close`.
    void hold();
    /// The open wait ends only after its whole length from now.
    void resume();

    [[nodiscard]] bool isOpen() const { return _open; }
    [[nodiscard]] Milliseconds length() const { return _length; }

private:
    void arm();

    Milliseconds _length;
    Callback<> _onExpired;
    bool _open = false;
    Owner _wait;
    Timer _end;
};

} // namespace vavar
