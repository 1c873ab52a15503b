#pragma once

#include "runtime/base/Subscribers.h"

namespace vavar {

namespace detail {

/// The half of a broadcaster that does not depend on what it sends.
class BroadcasterBase : public Object {
public:
    ~BroadcasterBase() override { _callbacks.clear(); }

    /// Drops the callbacks of every broadcaster that was made for the owner.
    static void remove(const Owner* owner);

    [[nodiscard]] bool hasEntry(const CallbackBinding& callback) const { return _callbacks.contains(callback); }

protected:
    void belongTo(const Owner& owner);
    void addEntry(std::shared_ptr<Subscribers::Entry> entry);
    void removeEntry(const CallbackBinding& callback);

    Subscribers _callbacks;
};

} // namespace detail

/// A list of callbacks that are called all at once, in the order they were added. Broadcasters
/// made with `add(owner)` are emptied together by `remove(owner)`.
template <class... Args>
class BroadcasterWeak final : public detail::BroadcasterBase {
public:
    using Handler = Callback<Args...>;
    using BroadcasterBase::remove;

    [[nodiscard]] static Ref<BroadcasterWeak> add(const Owner* owner) {
        auto broadcaster = make<BroadcasterWeak>();
        broadcaster->belongTo(*owner);
        return broadcaster;
    }

    void add(Handler callback) { addEntry(entryOf(std::move(callback))); }

    /// For the next broadcast only. Each call is a registration of its own that `remove` cannot find.
    void addOnce(Callback<> callback) {
        _callbacks.add(entryOf(Handler::unowned([callback = std::move(callback)] { callback(); })), 0, true);
    }

    void remove(const Handler& callback) { removeEntry(callback); }

    void broadcast(Args... args) const {
        _callbacks.forEach<Args...>([&](const Handler& callback) {
            callback(args...);
            return true;
        });
    }

private:
    static auto entryOf(Handler callback) {
        return std::make_shared<detail::Subscribers::EntryOf<Args...>>(std::move(callback));
    }
};

} // namespace vavar
