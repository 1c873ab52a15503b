#pragma once

#include "runtime/base/Subscribers.h"

namespace vavar {

/// A typed notification with any number of listeners, called in the order they were added.
/// A listener added during a dispatch does not hear it, and one removed meanwhile is not called.
template <class... Args>
class Signal {
public:
    using Listener = Callback<Args...>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { removeAll(); }

    void add(Listener listener) { _listeners.add(entryOf(std::move(listener)), 0, false); }
    void addOnce(Listener listener) { _listeners.add(entryOf(std::move(listener)), 0, true); }
    void remove(const Listener& listener) { _listeners.remove(listener); }
    void removeOwner(const Owner* owner) { _listeners.removeOwner(owner); }
    void removeAll() { _listeners.clear(); }

    [[nodiscard]] std::size_t numListeners() const { return _listeners.size(); }

    void dispatch(Args... args) const {
        _listeners.forEach<Args...>([&](const Listener& listener) {
            listener(args...);
            return true;
        });
    }

private:
    static auto entryOf(Listener listener) {
        return std::make_shared<detail::Subscribers::EntryOf<Args...>>(std::move(listener));
    }

    detail::Subscribers _listeners;
};

} // namespace vavar
