/*
 * Carries out the choices of a lives window; the three purchases share buy(), and asking friends
 * is a separate way out.
 */
#include "gamePlatform/display/windows/lives/GetMoreLivesDialogBase.h"

#include "gamePlatform/data/mailbox/Gift.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/display/windows/lives/LivesOffer.h"
#include "gamePlatform/display/windows/parts/askFriends.h"

namespace vavar {

// Drops the callback first, so that a destroyed dialog no longer holds on to what it captured.
void GetMoreLivesDialogBase::destruct() {
    _onBuy = nullptr;
    LayoutDialog::destruct();
}

void GetMoreLivesDialogBase::handler_buyLife() {
    buy(LivesOffer::REFILL);
}

void GetMoreLivesDialogBase::handler_buyUnlimLivesShort() {
    buy(LivesOffer::UNLIMITED_SHORT);
}

void GetMoreLivesDialogBase::handler_buyUnlimLivesLong() {
    buy(LivesOffer::UNLIMITED_LONG);
}

void GetMoreLivesDialogBase::buy(const LivesOffer& offer) {
    if (offer.buy()) {
        // The member is emptied before the callback runs, so it cannot run a second time.
        std::exchange(_onBuy, nullptr)();
        close();
    }
}

void GetMoreLivesDialogBase::handler_askFriends() {
    // The dialog stays open here, so the player can return to it after the offer to connect.
    if (mustConnectFirst()) {
        DialogManager::open(DialogBindings::FACEBOOK_SYNC_MOTIVATION_DIALOG);
        return;
    }
    askFriendsFor(Gift::LIVE);
    close();
}

} // namespace vavar
