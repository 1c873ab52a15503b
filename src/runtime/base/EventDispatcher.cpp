/*
 * Keeps one list of listeners for each event type and hands events to those lists, on one node or
 * up a chain of parents. dispatch fixes the path first, then calls deliver on each node, which
 * looks up the list through find and runs it. The progress of a delivery is stored in the event
 * itself, so dispatch saves it and puts it back around its own run.
 */
#include "runtime/base/EventDispatcher.h"

#include <algorithm>
#include <memory_resource>

namespace vavar {
namespace {

// Deep enough for any tree in the game, so that bubbling does not allocate.
constexpr std::size_t USUAL_DEPTH = 32;

} // namespace

EventDispatcher::~EventDispatcher() {
    // The exchange empties _channels before the first list is cleared, so anything that reaches
    // back into this dispatcher meanwhile finds no channels instead of one being torn down.
    for (Channel& channel : std::exchange(_channels, {})) {
        channel.listeners.clear();
    }
}

void EventDispatcher::addEventListener(std::string_view type, Listener listener, int priority) {
    detail::Subscribers* listeners = find(type);
    if (!listeners) {
        listeners = &_channels.emplace_back(Channel{std::string(type), {}}).listeners;
    }
    listeners->add(std::make_shared<detail::Subscribers::EntryOf<Event&>>(std::move(listener)), priority, false);
    onListenersChanged();
}

void EventDispatcher::removeEventListener(std::string_view type, const Listener& listener) {
    if (detail::Subscribers* listeners = find(type)) {
        listeners->remove(listener);
        onListenersChanged();
    }
}

void EventDispatcher::removeEventListeners(std::string_view type) {
    // If clearing lets go of the last other reference to this dispatcher, this one keeps it alive
    // until onListenersChanged has run.
    const Ref<EventDispatcher> self(this);
    if (detail::Subscribers* listeners = find(type)) {
        listeners->clear();
        onListenersChanged();
    }
}

void EventDispatcher::removeEventListeners() {
    const Ref<EventDispatcher> self(this);
    for (Channel& channel : std::exchange(_channels, {})) {
        channel.listeners.clear();
    }
    onListenersChanged();
}

void EventDispatcher::removeEventListenersOf(const Owner* owner) {
    const Ref<EventDispatcher> self(this);
    for (Channel& channel : _channels) {
        channel.listeners.removeOwner(owner);
    }
    onListenersChanged();
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    const detail::Subscribers* listeners = find(type);
    // Removing listeners by type leaves their channel in place with an empty list, so finding a
    // list is not enough.
    return listeners && listeners->size() > 0;
}

bool EventDispatcher::hasEventListener(std::string_view type, const Listener& listener) const {
    const detail::Subscribers* listeners = find(type);
    return listeners && listeners->contains(listener);
}

bool EventDispatcher::willTrigger(std::string_view type) const {
    for (const EventDispatcher* node = this; node; node = node->eventParent()) {
        if (node->hasEventListener(type)) {
            return true;
        }
    }
    return false;
}

bool EventDispatcher::dispatchEventWith(std::string_view type, bool bubbles) {
    // With no channel for the type and no bubbling there is nobody to call, so the answer is true
    // without building an event. A bubbling event is still sent, since an ancestor may listen.
    return (!bubbles && !find(type)) || dispatchEvent(Event(type, bubbles));
}

void EventDispatcher::broadcast(Event& event, std::span<const Ref<EventDispatcher>> targets) {
    for (const Ref<EventDispatcher>& target : targets) {
        // Replaces the whole delivery state, so that stoppedAtOnce set at one target does not
        // silence the next. _prevented is not part of that state and carries over.
        event._delivery = {.target = target};
        target->deliver(event);
    }
}

bool EventDispatcher::dispatch(Event& event) {
    alignas(void*) std::array<std::byte, USUAL_DEPTH * sizeof(Ref<EventDispatcher>)> buffer;
    std::pmr::monotonic_buffer_resource memory(buffer.data(), buffer.size());
    std::pmr::vector<Ref<EventDispatcher>> path(&memory);
    // Takes room for 32 references from the stack buffer in one piece. A 33rd node makes the
    // vector grow beyond the buffer, and the memory resource then turns to the heap.
    path.reserve(USUAL_DEPTH);
    // The path is complete before any listener runs, so a listener that changes a node's parent
    // does not change where this event goes.
    for (EventDispatcher* node = this; node; node = event.bubbles() ? node->eventParent() : nullptr) {
        path.emplace_back(node);
    }

    // A listener may pass the event on to another dispatcher; it must come back as it was.
    const Event::Delivery outer = std::exchange(event._delivery, {.target = this});
    for (const Ref<EventDispatcher>& node : path) {
        node->deliver(event);
        if (event.isStopped()) {
            break;
        }
    }
    event._delivery = outer;
    // _prevented lies outside the delivery state just restored, so a default prevented during a
    // nested dispatch of the same event also shows in the outer result.
    return !event._prevented;
}

const detail::Subscribers* EventDispatcher::find(std::string_view type) const {
    const auto channel = std::ranges::find(_channels, type, &Channel::type);
    return channel == _channels.end() ? nullptr : &channel->listeners;
}

detail::Subscribers* EventDispatcher::find(std::string_view type) {
    return const_cast<detail::Subscribers*>(std::as_const(*this).find(type));
}

void EventDispatcher::deliver(Event& event) {
    if (const detail::Subscribers* listeners = find(event.type())) {
        event._delivery.currentTarget = this;
        listeners->forEach<Event&>([&](const Listener& listener) {
            listener(event);
            // stoppedAtOnce is looked at after each listener, while dispatch asks isStopped only
            // between nodes.
            return !event._delivery.stoppedAtOnce;
        });
    }
}

} // namespace vavar
