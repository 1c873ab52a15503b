#pragma once

#include "runtime/base/EventDispatcher.h"

#include <bitset>

namespace vavar {

class KeyboardEvent;

/// Knows which keys are down, and passes on the key events of the object that it watches. Every key
/// counts as released when the game comes to the front or leaves it.
class KeyPoll final : public EventDispatcher {
public:
    explicit KeyPoll(EventDispatcher& watched);

    [[nodiscard]] bool isDown(int keyCode) const { return isRecorded(keyCode) && _down[keyCode]; }
    [[nodiscard]] bool isUp(int keyCode) const { return !isDown(keyCode); }

private:
    static constexpr int KEYS = 256;

    [[nodiscard]] static bool isRecorded(int keyCode) { return keyCode >= 0 && keyCode < KEYS; }
    void onKey(KeyboardEvent& event);
    void releaseAll() { _down.reset(); }

    std::bitset<KEYS> _down;
};

} // namespace vavar
