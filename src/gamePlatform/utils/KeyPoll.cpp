/*
 * Keeps one bit for each key code from key-down and key-up events, and clears them all when the
 * host is activated or deactivated.
 */
#include "gamePlatform/utils/KeyPoll.h"

#include "runtime/app/Host.h"
#include "runtime/input/KeyboardEvent.h"

namespace vavar {

KeyPoll::KeyPoll(EventDispatcher& watched) {
    watched.addEventListener(KeyboardEvent::KEY_DOWN, {this, &KeyPoll::onKey});
    watched.addEventListener(KeyboardEvent::KEY_UP, {this, &KeyPoll::onKey});
    watched.addEventListener(Host::ACTIVATE, {this, &KeyPoll::releaseAll});
    watched.addEventListener(Host::DEACTIVATE, {this, &KeyPoll::releaseAll});
}

// The bit changes before the event is passed on, so listeners already see the new state. Codes
// outside 0 to 255 are passed on unrecorded.
void KeyPoll::onKey(KeyboardEvent& event) {
    if (isRecorded(event.keyCode())) {
        _down[event.keyCode()] = event.type() == KeyboardEvent::KEY_DOWN;
    }
    dispatchEvent(event);
}

} // namespace vavar
