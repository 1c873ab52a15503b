#pragma once

#include "gamePlatform/display/windows/base/LayoutDialog.h"

namespace vavar {

class IPurchaseController;

/// The one-time sale: a single pack with its old and its new price. It loads the products anew,
/// and closes if the sale pack is not among them.
class OfferDialog final : public LayoutDialog {
public:
    OfferDialog() : LayoutDialog("layout^GrandSaleWindow") {}

private:
    void initLayoutContent() override;
    void destruct() override;

    void showOffer();
    void buy();
    void onPurchaseSuccess();
    void enableBuying(bool enabled) { layout()->setButtonEnabled("buy", enabled); }

    Ref<IPurchaseController> _purchases;
};

} // namespace vavar
