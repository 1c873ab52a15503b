#pragma once

#include <memory>

namespace vavar {

namespace detail {
struct PendingCall;
}

/// Names a call that was scheduled. Dropping the handle leaves the call to its owner.
class ScheduledCall {
public:
    ScheduledCall() = default;
    explicit ScheduledCall(std::weak_ptr<detail::PendingCall> call) : _call(std::move(call)) {}

    void cancel();
    /// False once it was cancelled or, unless it repeats, has begun to run.
    [[nodiscard]] bool pending() const;

private:
    std::weak_ptr<detail::PendingCall> _call;
};

/// A slot for one scheduled call: `_saveTimer = scheduler.after(...)`. Putting a new call in it
/// cancels the old one, and so does its end.
class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { cancel(); }

    Timer& operator=(ScheduledCall call) {
        cancel();
        _call = std::move(call);
        return *this;
    }

    void cancel() { _call.cancel(); }
    [[nodiscard]] bool pending() const { return _call.pending(); }

private:
    ScheduledCall _call;
};

} // namespace vavar
