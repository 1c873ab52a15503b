/*
 * Runs scheduled callbacks against a time in whole microseconds that moves only inside runFrame. A
 * clock and its children hold the same Shared, so advancing one of them runs the calls of all,
 * while each has its own _calls for purge to cancel.
 */
#include "runtime/base/FrameClock.h"

#include "runtime/base/CallQueue.h"
#include "runtime/base/Errors.h"

#include <algorithm>
#include <cmath>

namespace vavar {
namespace {

// Whole microseconds, so that 0.1 + 0.2 and 0.3 seconds are the same moment.
using Ticks = std::int64_t;
constexpr double TICKS_PER_SECOND = 1e6;
// Caps a wait at 1e15 ticks, which fits a 64-bit integer with ample room and is still exact as a
// double.
constexpr Seconds LONGEST_WAIT = 1e9;

// Zero, negative and NaN times all fail the comparison and give 0. 0.3 seconds gives 300000.
Ticks toTicks(Seconds time) {
    return time > 0 ? std::llround(std::min(time, LONGEST_WAIT) * TICKS_PER_SECOND) : 0;
}

Seconds toSeconds(Ticks ticks) {
    return static_cast<double>(ticks) / TICKS_PER_SECOND;
}

} // namespace

struct FrameClock::Shared {
    struct Ticker : detail::PendingCall {
        Callback<Seconds> onFrame;
        Ticks lastRun = 0;
    };

    void runFrame(Ticks end);
    void runTickers();

    Ticks time = 0;
    std::int64_t frame = 0;
    detail::CallQueue delayed;
    detail::CallQueue counted;
    std::vector<std::shared_ptr<Ticker>> tickers;
    // Holds ended tickers between leaving the list and being freed.
    std::vector<std::shared_ptr<Ticker>> ended;
};

void FrameClock::Shared::runFrame(Ticks end) {
    ++frame;
    // nextDue is asked afresh each round, so a call made by a callback still runs in this frame if
    // it is due by the end. In a frame from 0 to 50000, a call at 20000 that delays another by
    // 0.02 seconds has it run at 40000.
    for (auto due = delayed.nextDue(); due && *due <= end; due = delayed.nextDue()) {
        time = std::max(time, *due);
        delayed.runNext(time);
    }
    time = end;
    // frame has already been counted up, and afterFrames adds at least 1, so a call made during
    // this frame waits for a later one.
    while (counted.runNext(frame)) {
    }
    runTickers();
}

void FrameClock::Shared::runTickers() {
    // By index, since a ticker may add others; those wait for the next frame.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = tickers.size(); i < count; ++i) {
        // Refers to the ticker, not to its slot, so it stays valid when a callback adds tickers
        // and the vector moves its elements.
        Ticker& ticker = *tickers[i];
        if (ticker.active()) {
            const Seconds elapsed = toSeconds(time - std::exchange(ticker.lastRun, time));
            guarded([&] { ticker.onFrame(elapsed); });
        }
    }
    // Ended tickers are freed only once the list is whole again: their captures may schedule.
    for (auto& ticker : tickers) {
        if (!ticker->active()) {
            ended.push_back(std::move(ticker));
        }
    }
    // Moving a ticker out left a null pointer in its slot, and those are dropped here.
    std::erase(tickers, nullptr);
    ended.clear();
}

FrameClock::FrameClock() : _shared(std::make_shared<Shared>()) {}

FrameClock::FrameClock(FrameClock* parent) : _shared(parent->_shared) {}

FrameClock::~FrameClock() = default;

Seconds FrameClock::time() const {
    return toSeconds(_shared->time);
}

std::int64_t FrameClock::frame() const {
    return _shared->frame;
}

ScheduledCall FrameClock::delay(Seconds wait, Callback<> callback) {
    return _shared->delayed.add(_shared->time + toTicks(wait), std::move(callback), _calls);
}

ScheduledCall FrameClock::repeat(Seconds period, Callback<> callback) {
    // The period is at least 1000 ticks. With 0 the call would be due again at the same moment,
    // and the loop in runFrame would not end.
    const Ticks ticks = std::max<Ticks>(toTicks(period), toTicks(0.001));
    return _shared->delayed.add(_shared->time + ticks, std::move(callback), _calls, ticks);
}

ScheduledCall FrameClock::afterFrames(int frames, Callback<> callback) {
    return _shared->counted.add(_shared->frame + std::max(frames, 1), std::move(callback), _calls);
}

ScheduledCall FrameClock::everyFrame(Callback<Seconds> callback) {
    // Braces evaluate from left to right, so callback is used for the base before it is moved into
    // onFrame. Starting lastRun at the current time makes the first elapsed time count from here.
    const auto ticker = std::make_shared<Shared::Ticker>(
        Shared::Ticker{{callback, _calls.token()}, std::move(callback), _shared->time});
    _shared->tickers.push_back(ticker);
    return ScheduledCall(ticker);
}

void FrameClock::purge() {
    _calls.cancelCallbacks();
}

void FrameClock::advance(Seconds elapsed) {
    // A callback may destroy this clock, so the local reference keeps Shared alive until the frame
    // is done.
    const auto shared = _shared;
    shared->runFrame(shared->time + toTicks(elapsed));
}

bool FrameClock::advanceToNextCall() {
    const auto shared = _shared;
    auto end = shared->delayed.nextDue();
    if (shared->counted.nextDue()) {
        // An ordinary frame is 16667 ticks. A delayed call due in 5000 ends the frame sooner, one
        // due in 50000 does not stretch it. Tickers alone do not count as waiting.
        const Ticks nextFrame = shared->time + toTicks(1.0 / FRAME_RATE);
        end = std::min(end.value_or(nextFrame), nextFrame);
    }
    if (end) {
        shared->runFrame(std::max(*end, shared->time));
    }
    return end.has_value();
}

} // namespace vavar
