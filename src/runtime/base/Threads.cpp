#include "runtime/base/Threads.h"

#ifdef __linux__
#include <sys/resource.h>

#include <cerrno>
#include <unistd.h>
#endif

namespace vavar {
namespace {

/// Of the niceness that a thread adds to the process's.
constexpr int BACKGROUND_NICENESS = 5;

thread_local double waitedForOthersMs = 0;

} // namespace

double millisecondsWaitedForOthers() {
    return waitedForOthersMs;
}

WaitingForOthers::WaitingForOthers() : _start(std::chrono::steady_clock::now()) {}

WaitingForOthers::~WaitingForOthers() {
    waitedForOthersMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
}

void yieldToFrames() {
#ifdef __linux__
    // On Linux each thread has a niceness of its own, and raising it needs no rights. The main
    // thread's is the process's.
    errno = 0;
    const int main = getpriority(PRIO_PROCESS, static_cast<id_t>(getpid()));
    if (errno == 0) {
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), main + BACKGROUND_NICENESS);
    }
#endif
}

} // namespace vavar
