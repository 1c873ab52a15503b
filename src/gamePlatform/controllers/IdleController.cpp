/*
 * Compares the pointer's position every five seconds and, while it rests, dispatches the growing
 * idle time: 5, 10, 15 and so on. Movement or a closed platform window sets the count back to 0.
 */
#include "gamePlatform/controllers/IdleController.h"

#include "environment/EnvironmentEvents.h"
#include "environment/IEnvironmentMediator.h"
#include "runtime/app/Host.h"
#include "runtime/base/Scheduler.h"

namespace vavar {

IdleController::IdleController(SystemController& system)
    : PlatformController(system), _pointer(Host::current().pointerPosition()) {
    Scheduler::current().every(Milliseconds{CHECK_SECONDS} * 1000, {this, &IdleController::check});
    social().addEventListener(EnvironmentMediatorEvent::PLATFORM_WINDOW_CLOSED, {this, [this] { _idleSeconds = 0; }});
}

void IdleController::check() {
    const Point pointer = Host::current().pointerPosition();
    // Stores the new position and compares the old one in a single step.
    if (std::exchange(_pointer, pointer) != pointer) {
        _idleSeconds = 0;
        return;
    }
    _idleSeconds += CHECK_SECONDS;
    dispatchEvent(IdleControllerEvent(_idleSeconds));
}

} // namespace vavar
