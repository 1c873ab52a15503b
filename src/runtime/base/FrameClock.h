#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Clock.h"
#include "runtime/base/Timer.h"

namespace vavar {

/// The time of animation. It moves only when a frame is run, so it stands still while the game
/// is in the background. A delayed call sees the exact time it was due at, so a chain of them
/// runs in the same order at any frame rate.
class FrameClock {
public:
    static constexpr int FRAME_RATE = 60;

    FrameClock();
    /// A child clock: it shares the parent's time, but its calls can be purged apart from the
    /// parent's, and they end with it.
    explicit FrameClock(FrameClock* parent);
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;
    ~FrameClock();

    [[nodiscard]] Seconds time() const;
    [[nodiscard]] std::int64_t frame() const;

    ScheduledCall delay(Seconds wait, Callback<> callback);
    ScheduledCall repeat(Seconds period, Callback<> callback);
    /// Never sooner than the next frame.
    ScheduledCall afterFrames(int frames, Callback<> callback);
    /// Calls back in every frame from the next one on, with the time since the previous call.
    ScheduledCall everyFrame(Callback<Seconds> callback);

    /// Cancels every call and tween made on this clock.
    void purge();

    /// Runs one frame of that length, for the parent and all its children: first the delayed
    /// calls, then the frame-counted ones, then those of every frame.
    void advance(Seconds elapsed);
    /// For running with no display: makes one frame that ends when the next delayed call is due
    /// (an ordinary frame while frame-counted calls wait). False if nothing is waiting.
    bool advanceToNextCall();

private:
    struct Shared;

    std::shared_ptr<Shared> _shared;
    Owner _calls;
};

} // namespace vavar
