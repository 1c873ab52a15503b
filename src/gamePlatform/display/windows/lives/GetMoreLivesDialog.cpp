/*
 * Fills the lives window with the prices of three offers and connects its buttons to the handlers
 * of the base class. Those handlers do the selling; here only the labels and the state of the
 * refill button are set.
 */
#include "gamePlatform/display/windows/lives/GetMoreLivesDialog.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/ConfigBubbles.h"
#include "gamePlatform/controllers/SystemController.h"
#include "gamePlatform/display/windows/lives/LivesOffer.h"

namespace vavar {

void GetMoreLivesDialog::initLayoutContent() {
    bindActions();
    layout()->setLabelText("tfBuy", LivesOffer::REFILL.label());
    showPrice("buyLivesButton", LivesOffer::REFILL);
    showPrice("buyUnlimLivesShortButton", LivesOffer::UNLIMITED_SHORT);
    showPrice("buyUnlimLivesLongButton", LivesOffer::UNLIMITED_LONG);

    const UserData* player = system()->player();
    // A refill makes sense only below the maximum: 4 of 5 enables the button, 5 of 5 disables it,
    // and so does having no player.
    layout()->setButtonEnabled("buyLivesButton", player && player->lives() < player->maximumLives());

    system()->trackEvent("lives", LivesOffer::REFILL.cost.intValue(), "InAppPurchases", "click", "cash");
    // Runs last, so that initMobile finds the actions and prices already set.
    if (ApplicationProperties::IS_MOBILE) {
        initMobile();
    }
}

void GetMoreLivesDialog::bindActions() {
    bindCloseAction();
    layout()->addActionListener("buyLife", {this, &GetMoreLivesDialog::handler_buyLife});
    layout()->addActionListener("askFriends", {this, &GetMoreLivesDialog::handler_askFriends});
    layout()->addActionListener("lives:buyUnlimLivesShort", {this, &GetMoreLivesDialog::handler_buyUnlimLivesShort});
    layout()->addActionListener("lives:buyUnlimLivesLong", {this, &GetMoreLivesDialog::handler_buyUnlimLivesLong});
}

void GetMoreLivesDialog::showPrice(std::string_view buttonName, const LivesOffer& offer) {
    // A layout may leave out a button, and its price is then skipped.
    if (UIComponent* button = layout()->child(buttonName)) {
        // The label is looked up inside the button, because each button names its own "tfLabel".
        make<LayoutController>()->initByComponent(button)->setLabelText("tfLabel", offer.label());
    }
}

} // namespace vavar
