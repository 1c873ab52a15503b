#pragma once

#include "gamePlatform/data/money/MoneyData.h"
#include "gamePlatform/display/windows/base/LayoutDialog.h"

namespace vavar {

/// Offers, for a short time, to buy off an obstacle that has ended the level. The countdown waits
/// while another dialog, such as the bank, lies on top.
class ReviveFlowerDialog final : public LayoutDialog {
public:
    ReviveFlowerDialog(std::string obstacle, MoneyData* cost, Callback<> onRevive, Callback<> onExit);

private:
    void initLayoutContent() override;
    void onSecond();
    void showTime();
    void onBuy();
    void leave();

    std::string _obstacle;
    Ref<MoneyData> _cost;
    Callback<> _onRevive;
    Callback<> _onExit;
    int _secondsLeft;
};

} // namespace vavar
