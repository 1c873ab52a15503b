#pragma once

#include "gamePlatform/display/windows/boosters/BuyBoosterDialogBase.h"

namespace vavar {

/// Shows a booster, what it does and the price of its pack.
class BuyBoosterDialog final : public BuyBoosterDialogBase {
public:
    using BuyBoosterDialogBase::BuyBoosterDialogBase;

private:
    void initLayoutContent() override;
    void showIcon();
};

} // namespace vavar
