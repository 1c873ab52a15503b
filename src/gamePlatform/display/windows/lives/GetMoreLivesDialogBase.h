#pragma once

#include "gamePlatform/display/windows/base/LayoutDialog.h"

namespace vavar {

struct LivesOffer;

/// What a lives dialog can do: sell a refill or a period of unlimited lives, or ask friends.
class GetMoreLivesDialogBase : public LayoutDialog {
protected:
    /// The callback runs after any purchase, before the dialog closes.
    explicit GetMoreLivesDialogBase(Callback<> onBuy) : LayoutDialog("getLivesWindow"), _onBuy(std::move(onBuy)) {}

    void destruct() override;
    virtual void initMobile() {}

    void handler_buyLife();
    void handler_buyUnlimLivesShort();
    void handler_buyUnlimLivesLong();
    void handler_askFriends();

private:
    void buy(const LivesOffer& offer);

    Callback<> _onBuy;
};

} // namespace vavar
