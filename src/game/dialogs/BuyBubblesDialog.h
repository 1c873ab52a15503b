#pragma once

#include "gamePlatform/display/windows/level/BuyBubblesDialogBase.h"

namespace vavar::game {

/// This game's offer of moves. It shows the goals that are still open as the board draws them, and
/// the booster that comes with the moves after a narrow miss.
class BuyBubblesDialog final : public BuyBubblesDialogBase {
public:
    using BuyBubblesDialogBase::BuyBubblesDialogBase;

private:
    void initLayoutContent() override;
    void showGoals();
    void close() override;
};

} // namespace vavar::game
