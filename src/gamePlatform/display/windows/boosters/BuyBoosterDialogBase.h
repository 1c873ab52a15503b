#pragma once

#include "gamePlatform/data/proto/BoosterPrototype.h"
#include "gamePlatform/display/windows/base/LayoutDialog.h"

namespace vavar {

/// Sells a pack of a booster that has run out. It only checks the money: `onBuy` takes it and
/// hands over the pack.
class BuyBoosterDialogBase : public LayoutDialog {
public:
    explicit BuyBoosterDialogBase(BoosterPrototype* booster, Callback<> onBuy = {});

protected:
    void initLayoutContent() override;

    /// That of the whole pack.
    [[nodiscard]] Ref<MoneyData> cost() const;

    const Ref<BoosterPrototype> _booster;

private:
    void buy();

    Callback<> _onBuy;
};

} // namespace vavar
