#pragma once

#include "gamePlatform/controllers/PlatformController.h"
#include "runtime/base/Geometry.h"

namespace vavar {

class IdleControllerEvent final : public Event {
public:
    static constexpr std::string_view IDLE = "idle";

    explicit IdleControllerEvent(int idleSeconds) : Event(IDLE), seconds(idleSeconds) {}

    int seconds;
};

/// Reports every few seconds for how long the player has not moved the pointer.
class IdleController final : public PlatformController {
public:
    static constexpr int CHECK_SECONDS = 5;

    explicit IdleController(SystemController& system);

private:
    void check();

    Point _pointer;
    int _idleSeconds = 0;
};

} // namespace vavar
