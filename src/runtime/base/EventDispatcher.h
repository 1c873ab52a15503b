#pragma once

#include "runtime/base/Event.h"
#include "runtime/base/Subscribers.h"

#include <span>

namespace vavar {

/// `{this, &Class::onEvent}`. The handler takes `Event&`, the event's own subclass, or nothing.
using Listener = Callback<Event&>;

/// An object that others listen to. While it dispatches, it keeps itself and the ancestors that
/// the event will bubble through alive, so a listener may dispose any of them. A listener added
/// meanwhile does not hear the event, and one removed meanwhile is not called.
class EventDispatcher : public Object {
public:
    ~EventDispatcher() override;

    /// Higher priorities hear first and ties keep their order. Adding the same owner and member
    /// function again changes nothing.
    void addEventListener(std::string_view type, Listener listener, int priority = 0);
    void removeEventListener(std::string_view type, const Listener& listener);
    void removeEventListeners(std::string_view type);
    void removeEventListeners();
    /// Removes that owner's listeners of every type, lambdas included.
    void removeEventListenersOf(const Owner* owner);

    [[nodiscard]] bool hasEventListener(std::string_view type) const;
    [[nodiscard]] bool hasEventListener(std::string_view type, const Listener& listener) const;
    /// True if this dispatcher or one of its ancestors has a listener of the type.
    [[nodiscard]] bool willTrigger(std::string_view type) const;

    /// False if a listener prevented the default. A listener's exception passes through.
    bool dispatchEvent(Event& event) { return dispatch(event); }
    bool dispatchEvent(Event&& event) { return dispatch(event); }
    bool dispatchEventWith(std::string_view type, bool bubbles = false);

    /// Dispatches the event on each target in turn, without bubbling.
    static void broadcast(Event& event, std::span<const Ref<EventDispatcher>> targets);

protected:
    /// Where a bubbling event goes next.
    [[nodiscard]] virtual EventDispatcher* eventParent() const { return nullptr; }
    virtual bool dispatch(Event& event);

    /// Runs after listeners were added or removed, for a subclass that keeps an index of them.
    virtual void onListenersChanged() {}

private:
    struct Channel {
        std::string type;
        detail::Subscribers listeners;
    };

    [[nodiscard]] const detail::Subscribers* find(std::string_view type) const;
    [[nodiscard]] detail::Subscribers* find(std::string_view type);
    void deliver(Event& event);

    std::vector<Channel> _channels;
};

} // namespace vavar
