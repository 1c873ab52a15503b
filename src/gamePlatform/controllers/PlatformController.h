#pragma once

#include "core/controllers/AbstractController.h"

namespace vavar {

class GameController;
class IEnvironmentMediator;
class IServerController;
class SystemController;
class UserData;
class WorldData;

/// Base of the controllers that live under the root controller, with short ways to what it holds.
class PlatformController : public AbstractController {
protected:
    explicit PlatformController(SystemController& system);

    [[nodiscard]] SystemController& system() const { return _system; }
    [[nodiscard]] GameController& game() const;
    [[nodiscard]] WorldData& world() const;
    [[nodiscard]] UserData& player() const;
    [[nodiscard]] IServerController& server() const;
    [[nodiscard]] IEnvironmentMediator& social() const;

private:
    SystemController& _system;
};

} // namespace vavar
