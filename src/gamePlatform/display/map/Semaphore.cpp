/*
 * Keeps a count for each key beside a total, and sends CHANGE when the total leaves zero or
 * returns to it.
 */
#include "gamePlatform/display/map/Semaphore.h"

#include "runtime/base/Errors.h"

namespace vavar {

void Semaphore::increment(const Object* key) {
    ++_keys[key];
    if (++_increments == 1) {
        dispatchEventWith(Event::CHANGE);
    }
}

void Semaphore::decrement(const Object* key) {
    const auto held = _keys.find(key);
    if (held == _keys.end()) {
        throw Error("Key is not occupied");
    }
    // Erasing a key at zero makes a further decrement for it throw.
    if (--held->second == 0) {
        _keys.erase(held);
    }
    if (--_increments == 0) {
        dispatchEventWith(Event::CHANGE);
    }
}

} // namespace vavar
