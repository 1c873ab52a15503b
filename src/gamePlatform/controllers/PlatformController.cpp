/*
 * Each accessor asks the root controller again and dereferences the pointer it gets, keeping
 * nothing itself, so the object asked for must already exist and must not yet have been released
 * by the root.
 */
#include "gamePlatform/controllers/PlatformController.h"

#include "gamePlatform/controllers/SystemController.h"

namespace vavar {

PlatformController::PlatformController(SystemController& system) : AbstractController(&system), _system(system) {}

GameController& PlatformController::game() const {
    return *_system.gameController();
}

WorldData& PlatformController::world() const {
    return *_system.worldData();
}

UserData& PlatformController::player() const {
    return *_system.player();
}

IServerController& PlatformController::server() const {
    return *_system.serverController();
}

IEnvironmentMediator& PlatformController::social() const {
    return *_system.socialController();
}

} // namespace vavar
