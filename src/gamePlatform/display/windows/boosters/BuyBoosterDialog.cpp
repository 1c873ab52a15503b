/*
 * Fills the booster window with the texts, price and large icon of one booster, on top of the
 * actions that the base class wires.
 */
#include "gamePlatform/display/windows/boosters/BuyBoosterDialog.h"

#include "gamePlatform/ui/UIFactory.h"
#include "gamePlatform/utils/translate.h"

namespace vavar {

void BuyBoosterDialog::initLayoutContent() {
    BuyBoosterDialogBase::initLayoutContent();
    setLabelTranslation("tfHeader", "boosters", _booster->ident() + "_title");
    setLabelTranslation("tfInfo", "shortage_windows", "buy_" + _booster->ident(), {_booster->packSize()});

    const std::string price = std::to_string(cost()->value());
    // The price is written twice, once after the word for buying and once alone.
    layout()->setLabelText("tfBuy", translate("buttons", "buy") + " " + price);
    layout()->setLabelText("buyBtn", price);
    showIcon();
}

void BuyBoosterDialog::showIcon() {
    UIComponent* holder = layout()->child("icon");
    const auto icon = UIFactory::inst().createViewElement("booster_big_" + _booster->ident(),
                                                          UIFactory::properties({{"align", "C,M"}}));
    // The holder is emptied only when a new icon exists, so a booster without a large picture
    // leaves the layout's own content in place.
    if (holder && icon) {
        holder->removeChildren(true);
        holder->addChild(icon);
    }
}

} // namespace vavar
