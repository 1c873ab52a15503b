/*
 * Keeps pending calls in a binary heap, earliest due first. A cancelled call stays in the heap
 * until it reaches the front or a sweep drops it, so `runNext` goes through `nextDue` to clear the
 * front before it pops. A repeating call goes back in before its callback runs.
 */
#include "runtime/base/CallQueue.h"

#include "runtime/base/Errors.h"

#include <algorithm>

namespace vavar::detail {
namespace {

constexpr std::size_t SMALLEST_SWEEP = 64;

} // namespace

// Reversed, since the standard heap puts the largest element in front: the earliest due, then the
// first added, must compare largest.
bool CallQueue::Slot::operator<(const Slot& other) const {
    return due != other.due ? due > other.due : order > other.order;
}

ScheduledCall CallQueue::add(std::int64_t due, Callback<> callback, const Owner& group, std::int64_t period) {
    if (_heap.size() > _sweepAt) {
        dropDeadCalls();
    }
    // The braces evaluate left to right, so the binding is copied before the callback is moved
    // from.
    const auto call = std::make_shared<Call>(Call{{callback, group.token()}, std::move(callback), period});
    push(due, call);
    return ScheduledCall(call);
}

std::optional<std::int64_t> CallQueue::nextDue() {
    while (!_heap.empty() && !_heap.front().call->active()) {
        pop();
    }
    return _heap.empty() ? std::nullopt : std::optional(_heap.front().due);
}

bool CallQueue::runNext(std::int64_t now) {
    const auto due = nextDue();
    if (!due || *due > now) {
        return false;
    }
    const auto call = pop().call;
    if (call->period > 0) {
        // With due 100, period 20 and now 150, 2 periods were missed, so the next run is at 160,
        // still in step.
        const std::int64_t missed = (now - *due) / call->period;
        push(*due + (missed + 1) * call->period, call);
    } else {
        call->finished = true;
    }
    guarded(call->callback);
    return true;
}

void CallQueue::push(std::int64_t due, std::shared_ptr<Call> call) {
    _heap.push_back({due, _added++, std::move(call)});
    std::push_heap(_heap.begin(), _heap.end());
}

CallQueue::Slot CallQueue::pop() {
    std::pop_heap(_heap.begin(), _heap.end());
    Slot slot = std::move(_heap.back());
    _heap.pop_back();
    return slot;
}

// Cancelled calls usually leave when they come due; this bounds the ones that are far off.
void CallQueue::dropDeadCalls() {
    const std::vector<Slot> all = std::exchange(_heap, {});
    std::ranges::copy_if(all, std::back_inserter(_heap), [](const Slot& slot) { return slot.call->active(); });
    std::make_heap(_heap.begin(), _heap.end());
    _sweepAt = 2 * _heap.size() + SMALLEST_SWEEP;
}

} // namespace vavar::detail
