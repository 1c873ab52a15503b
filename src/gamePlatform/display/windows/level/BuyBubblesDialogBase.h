#pragma once

#include "gamePlatform/controllers/gfx/IGamePrototype.h"
#include "gamePlatform/data/money/MoneyData.h"
#include "gamePlatform/display/windows/base/LayoutDialog.h"

namespace vavar {

/// Offers more moves when they have run out. It takes no money itself: it answers whether the
/// player buys, and sends one who cannot pay to the bank.
class BuyBubblesDialogBase : public LayoutDialog {
public:
    BuyBubblesDialogBase(int moves, MoneyData* cost, Callback<bool> onAnswer, const GoalsData& data = {});

protected:
    void initLayoutContent() override;

    const Ref<MoneyData> _cost;
    const GoalsData _data;

private:
    void onBuy();
    void answer(bool bought);

    int _moves;
    Callback<bool> _onAnswer;
};

} // namespace vavar
