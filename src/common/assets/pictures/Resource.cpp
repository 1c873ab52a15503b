/*
 * Runs shared work once for many subscribers: the first `subscribe` or `process` moves the state
 * from idle to processing and calls `load`, and `complete` settles it and empties the list. A
 * settled resource, even a failed one, does not load again until `dispose` has returned it to
 * idle.
 */
#include "common/assets/pictures/Resource.h"

#include "common/utils/SmartDelay.h"
#include "runtime/base/Errors.h"

#include <algorithm>

namespace vavar {

Resource& Resource::process() {
    if (_state == State::idle) {
        // Set ahead of `load`, so that a load which completes at once does not have its result
        // overwritten.
        _state = State::processing;
        load();
    }
    return *this;
}

Resource& Resource::subscribe(Subscriber subscriber) {
    if (isCompleted()) {
        ChainDelay(std::move(subscriber), this);
        return *this;
    }
    if (find(subscriber) == _subscribers.end()) {
        _subscribers.push_back(std::move(subscriber));
    }
    return process();
}

void Resource::unsubscribe(const Subscriber& subscriber) {
    if (const auto found = find(subscriber); found != _subscribers.end()) {
        // Removal swaps in the last subscriber, so the list keeps no order.
        std::swap(*found, _subscribers.back());
        _subscribers.pop_back();
    }
}

void Resource::dispose() {
    if (isProcessing()) {
        throw Error("Can't dispose resource while processing");
    }
    if (isCompleted()) {
        _state = State::idle;
        unload();
    }
}

Resource& Resource::load() {
    throw Error("Not implement");
}

void Resource::unload() {
    throw Error("Not implement");
}

void Resource::complete(bool success) {
    const Ref self(this);
    if (!isCompleted()) {
        _state = success ? State::succeeded : State::failed;
        // A subscriber may dispose the resource and subscribe anew; the new ones wait for that load.
        while (!_subscribers.empty() && !isProcessing()) {
            // Taken off the list before the call, so the subscriber may change the list itself.
            // The last one goes first: A, B and C are called as C, B, A.
            const Subscriber subscriber = std::move(_subscribers.back());
            _subscribers.pop_back();
            subscriber(*this);
        }
    }
    if (success) {
        dispatchEvent(ResourceEvent(ResourceEvent::RESOURCE_READY, *this));
    }
}

std::vector<Resource::Subscriber>::iterator Resource::find(const Subscriber& subscriber) {
    return std::ranges::find_if(_subscribers, [&](const Subscriber& listed) { return listed.sameAs(subscriber); });
}

} // namespace vavar
