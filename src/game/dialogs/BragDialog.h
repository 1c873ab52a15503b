#pragma once

#include "gamePlatform/display/windows/brag/BragDialogBase.h"

namespace vavar::game {

/// This game's brag: the player starts out behind the friend and bounces past.
class BragDialog final : public BragDialogBase {
public:
    using BragDialogBase::BragDialogBase;

private:
    void initLayoutContent() override;
    void decoratePanel(LayoutController& panel, const UserData& user) override;
    void overtake(UIComponent& panel, bool isWinner) const;
};

} // namespace vavar::game
