/*
 * Picks the first gift the player has not been offered and proposes it to at most eight friends,
 * all ticked at the start. The offer is recorded and saved when it is picked, not when the gift is
 * sent. Without an offer or without friends the dialog closes before its layout is set up.
 */
#include "gamePlatform/display/windows/askfriends/SendGiftDialog.h"

#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/data/mailbox/Gift.h"
#include "gamePlatform/display/windows/askfriends/FriendList.h"

namespace vavar {

namespace {

constexpr int FRIENDS_SHOWN = 8;

struct Offer {
    /// Its bit in the player's record of one-time prompts.
    std::uint32_t mask;
    std::string_view giftType;
    std::string_view picture;
    std::string_view textKey;
};

constexpr Offer OFFERS[]{
    {1, Gift::TOAD, "imgToad", "send_toads"},
    {2, Gift::LIVE, "imgHeart", "send_lives"},
};

/// The first offer that the player has not had, which from now on counts as had.
const Offer* takeOffer(UserData& player) {
    // With neither bit set the toads are taken and bit 1 is added; next time the lives add bit 2,
    // which makes 3, and after that nothing is left. The other bits of the record are kept.
    for (const Offer& offer : OFFERS) {
        if (!(player.windowsConfig() & offer.mask)) {
            player.readExternal(Value::object({{"windowsConfig", player.windowsConfig() | offer.mask}}));
            GameController::current()->userController()->saveUser();
            return &offer;
        }
    }
    return nullptr;
}

} // namespace

void SendGiftDialog::initLayoutContent() {
    const Offer* offer = takeOffer(*system()->player());
    const FriendList::Users friends = system()->player()->getFriendsByRelevance(FRIENDS_SHOWN);
    if (!offer || friends.empty()) {
        close();
        return;
    }
    FriendGridDialog::initLayoutContent();
    grid().setUsers(friends);
    grid().setSelection(friends);
    updateButton();

    for (const Offer& other : OFFERS) {
        // Offers are told apart by address, which works because takeOffer returns a pointer into
        // OFFERS.
        layout()->setChildVisible(other.picture, &other == offer);
    }
    setLabelTranslation("tfGift", "gifts_menu", offer->textKey);
    // The pointer may be kept in the handler, since OFFERS lasts as long as the program.
    layout()->addActionListener("send", {this, [this, offer] { send(offer->giftType); }});
}

void SendGiftDialog::send(std::string_view giftType) {
    GameController::current()->mailController()->sendGift(grid().selection(), giftType);
    close();
}

} // namespace vavar
