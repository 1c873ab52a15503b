/*
 * Ties broadcasters to owners, so that one call can empty all those made for an owner. The table
 * holds weak references and is separate for each thread, so remove() has to run on the thread that
 * called belongTo().
 */
#include "common/utils/BroadcasterWeak.h"

#include "common/utils/OwnerTable.h"
#include "runtime/base/Log.h"

namespace vavar::detail {

namespace {
thread_local OwnerTable<std::vector<Weak<BroadcasterBase>>> broadcasters;
}

void BroadcasterBase::remove(const Owner* owner) {
    const auto owned = std::move(broadcasters.of(*owner));
    // The broadcasters themselves live on, but callbacks added to them later are out of reach of
    // another remove() for this owner.
    broadcasters.forget(*owner);
    for (const auto& entry : owned) {
        if (const auto broadcaster = entry.lock()) {
            broadcaster->_callbacks.clear();
        }
    }
}

void BroadcasterBase::belongTo(const Owner& owner) {
    broadcasters.of(owner).emplace_back(this);
}

void BroadcasterBase::addEntry(std::shared_ptr<Subscribers::Entry> entry) {
    // A duplicate is logged and ignored, so a callback is not called twice per broadcast.
    if (hasEntry(entry->binding())) {
        logDebug("ERROR! Callback already registered!");
        return;
    }
    _callbacks.add(std::move(entry), 0, false);
}

void BroadcasterBase::removeEntry(const CallbackBinding& callback) {
    if (!hasEntry(callback)) {
        logDebug("The callback is not in the list!");
        return;
    }
    _callbacks.remove(callback);
}

} // namespace vavar::detail
