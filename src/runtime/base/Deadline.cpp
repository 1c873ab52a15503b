#include "runtime/base/Deadline.h"

#include "runtime/base/Scheduler.h"

namespace vavar {

void Deadline::start(Callback<> onExpired) {
    close();
    _end = Scheduler::current().after(_length, {&_wait, [this, onExpired = std::move(onExpired)] {
                                          const Callback<> expired = onExpired;
                                          close();
                                          expired();
                                      }});
}

void Deadline::close() {
    _wait.cancelCallbacks();
    _end.cancel();
}

} // namespace vavar
