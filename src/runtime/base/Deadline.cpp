/*
 * Runs a timeout whose callbacks belong to `_wait`, so closing silences both the timer and an
 * answer still to come.
 */
#include "runtime/base/Deadline.h"

#include "runtime/base/Scheduler.h"

namespace vavar {

void Deadline::start(Callback<> onExpired) {
    close();
    _onExpired = std::move(onExpired);
    _open = true;
    arm();
}

void Deadline::arm() {
    _end = Scheduler::current().after(_length, {&_wait, [this] {
                                                    // Closing clears `_onExpired`, so it is copied
                                                    // first; running it last lets it start a new wait
                                                    // that stays open.
                                                    const Callback<> expired = _onExpired;
                                                    close();
                                                    expired();
                                                }});
}

void Deadline::close() {
    _wait.cancelCallbacks();
    _end.cancel();
    _onExpired = {};
    _open = false;
}

void Deadline::hold() {
    _end.cancel();
}

void Deadline::resume() {
    if (_open) {
        _end.cancel();
        arm();
    }
}

} // namespace vavar
