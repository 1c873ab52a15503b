/*
 * Reads the system clocks in whole milliseconds, taking uptime as the difference from a boot-time
 * reading saved at construction.
 */
#include "runtime/base/Clock.h"

#include <ctime>

namespace vavar {
namespace {

Milliseconds read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    // 5 s and 250,000,000 ns give 5250.
    return Milliseconds{time.tv_sec} * 1000 + time.tv_nsec / 1'000'000;
}

} // namespace

SystemClock::SystemClock() : _start(read(CLOCK_BOOTTIME)) {}

Milliseconds SystemClock::now() const {
    return read(CLOCK_REALTIME);
}

Milliseconds SystemClock::uptime() const {
    return read(CLOCK_BOOTTIME) - _start;
}

} // namespace vavar
