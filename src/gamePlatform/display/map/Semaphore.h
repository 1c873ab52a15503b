#pragma once

#include "runtime/base/EventDispatcher.h"

#include <unordered_map>

namespace vavar {

/// Counts the operations that are pending, by whose they are. It sends "change" on turning busy
/// and on turning idle.
class Semaphore final : public EventDispatcher {
public:
    void increment(const Object* key);
    /// Throws if the key has nothing pending.
    void decrement(const Object* key);
    [[nodiscard]] bool isBusy() const { return _increments != 0; }

private:
    int _increments = 0;
    std::unordered_map<const Object*, int> _keys;
};

} // namespace vavar
