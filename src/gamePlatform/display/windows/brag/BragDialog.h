#pragma once

#include "gamePlatform/display/windows/brag/BragDialogBase.h"

namespace vavar {

/// The platform's own brag, which stands still and tells the two apart by frames and arrows.
class BragDialog final : public BragDialogBase {
public:
    using BragDialogBase::BragDialogBase;

private:
    void initLayoutContent() override;
    void decoratePanel(LayoutController& panel, const UserData& user) override;
};

} // namespace vavar
