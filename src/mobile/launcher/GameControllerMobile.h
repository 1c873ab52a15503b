#pragma once

#include "gamePlatform/controllers/GameController.h"

namespace vavar {

/// The game controller of a phone. A player who is connected to the social network is synchronised
/// silently before play begins; everyone else first sees the start screen.
class GameControllerMobile final : public GameController {
public:
    using GameController::GameController;

private:
    void startComponent() override;
    void startGame();

    bool _started = false;
};

} // namespace vavar
