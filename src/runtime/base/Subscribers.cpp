/*
 * Keeps subscribers in priority order in a list that is replaced rather than edited, so a walk
 * over the old list goes on undisturbed. Both lists share their entries, and so the `removed` mark
 * also reaches a walk in progress.
 */
#include "runtime/base/Subscribers.h"

#include <algorithm>

namespace vavar::detail {

void Subscribers::add(std::shared_ptr<Entry> entry, int priority, bool once) {
    if (!entry->binding() || contains(entry->binding())) {
        return;
    }
    entry->priority = priority;
    entry->once = once;
    const auto list = activeEntries();
    // Stops at the first lower priority: a new 5 among 9, 5, 1 goes just before the 1.
    const auto place = std::ranges::find_if(*list, [&](const auto& other) { return other->priority < priority; });
    list->insert(place, std::move(entry));
    _list = list;
}

void Subscribers::remove(const CallbackBinding& callback) {
    if (_list) {
        for (const auto& entry : *_list) {
            entry->removed |= entry->binding().sameAs(callback);
        }
        _list = activeEntries();
    }
}

void Subscribers::removeOwner(const Owner* owner) {
    if (_list) {
        for (const auto& entry : *_list) {
            entry->removed |= entry->binding().owner() == owner;
        }
        _list = activeEntries();
    }
}

void Subscribers::clear() {
    if (const auto list = std::exchange(_list, nullptr)) {
        for (const auto& entry : *list) {
            entry->removed = true;
        }
    }
}

bool Subscribers::contains(const CallbackBinding& callback) const {
    return _list && std::ranges::any_of(*_list, [&](const auto& entry) {
               // Entries marked as removed do not count, so a one-time callback may be added again
               // from within its own call.
               return entry->active() && entry->binding().sameAs(callback);
           });
}

std::size_t Subscribers::size() const {
    return _list ? static_cast<std::size_t>(std::ranges::count_if(*_list, &Entry::active)) : 0;
}

std::shared_ptr<Subscribers::List> Subscribers::activeEntries() const {
    auto list = std::make_shared<List>();
    if (_list) {
        // One place more than needed, for the entry that `add` inserts.
        list->reserve(_list->size() + 1);
        std::ranges::copy_if(*_list, std::back_inserter(*list), &Entry::active);
    }
    return list;
}

} // namespace vavar::detail
