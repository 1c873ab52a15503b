/*
 * Sells one of two periods of unlimited lives, with the type choosing the offer, the texts and the
 * icon.
 */
#include "gamePlatform/display/windows/lives/BuyUnlimLivesDialog.h"

#include "gamePlatform/display/ui/UIActionTypes.h"
#include "gamePlatform/display/windows/lives/LivesOffer.h"

namespace vavar {

// Any type other than "short" gets the long offer. _offer is chosen from _unlimType, which
// therefore has to stay declared before it.
BuyUnlimLivesDialog::BuyUnlimLivesDialog(std::string unlimType)
    : LayoutDialog("layout^getUnlimWindow"),
      _unlimType(std::move(unlimType)),
      _offer(_unlimType == "short" ? LivesOffer::UNLIMITED_SHORT : LivesOffer::UNLIMITED_LONG) {}

void BuyUnlimLivesDialog::initLayoutContent() {
    bindCloseAction();
    layout()->addActionListener(UIActionTypes::BUY, {this, &BuyUnlimLivesDialog::buy});
    layout()->setLabelText("tfBuy", _offer.label());
    setLabelTranslation("tfHeader", "buy_unlim_lives_window", "title_" + _unlimType);
    setLabelTranslation("tfInfo", "buy_unlim_lives_window", "description_" + _unlimType);
    // All icons share one name pattern, and only those whose "unlimType" equals the type remain
    // visible.
    for (const auto& icon : layout()->children(NamePattern("unlimIcon"))) {
        icon->setVisible(icon->config()->properties.readString("unlimType") == _unlimType);
    }
}

void BuyUnlimLivesDialog::buy() {
    // A purchase that does not go through leaves the dialog open.
    if (_offer.buy()) {
        close();
    }
}

} // namespace vavar
