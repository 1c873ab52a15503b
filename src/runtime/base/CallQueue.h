#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Timer.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vavar::detail {

/// What a `ScheduledCall` refers to.
struct PendingCall {
    /// Says whether the callback's owner still wants it.
    CallbackBinding binding;
    /// Expires when the clock that the call was made on is purged.
    Owner::Token group;
    bool finished = false;

    [[nodiscard]] bool active() const { return !finished && binding && !group.expired(); }
};

/// Calls waiting for a moment on some scale (milliseconds, microseconds or frames), first in and
/// first out on ties.
class CallQueue {
public:
    /// With a period above 0 the call repeats.
    ScheduledCall add(std::int64_t due, Callback<> callback, const Owner& group, std::int64_t period = 0);

    [[nodiscard]] std::optional<std::int64_t> nextDue();

    /// Runs the earliest call if it is due by `now`, and says whether there was one. A repeating
    /// call that has missed whole periods runs once for them all.
    bool runNext(std::int64_t now);

private:
    struct Call : PendingCall {
        Callback<> callback;
        std::int64_t period;
    };

    struct Slot {
        std::int64_t due;
        std::uint64_t order;
        std::shared_ptr<Call> call;

        bool operator<(const Slot& other) const;
    };

    void push(std::int64_t due, std::shared_ptr<Call> call);
    Slot pop();
    void dropDeadCalls();

    std::vector<Slot> _heap;
    std::uint64_t _added = 0;
    std::size_t _sweepAt = 0;
};

} // namespace vavar::detail
