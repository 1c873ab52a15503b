#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Clock.h"
#include "runtime/base/Timer.h"

namespace vavar {

/// A one-shot wall-clock timer that starts when it is constructed and runs on after this object
/// has gone. The delays of one owner, who need not be the callback's, are cancelled together by
/// `remove` or by the owner's end.
class SmartDelay {
public:
    SmartDelay(Callback<> callback, Milliseconds delay, const Owner* owner = nullptr);

    static void add(const Owner* owner, ScheduledCall call);
    static void remove(const Owner* owner);
};

/// Hands the owner to the callback at the next turn of the loop. It answers a subscription to
/// something that has already finished without calling back inside the call.
class ChainDelay final : public SmartDelay {
public:
    template <class T>
    ChainDelay(Callback<T&> callback, std::type_identity_t<T>* owner)
        : SmartDelay({owner, [callback = std::move(callback), owner] { callback(*owner); }}, 0, owner) {}
};

} // namespace vavar
