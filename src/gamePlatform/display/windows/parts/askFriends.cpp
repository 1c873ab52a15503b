/*
 * Offers the player's relevant friends in a selection dialog and turns the choice into a gift
 * request through the mail controller. The dialog deals in user ids alone, which are looked up as
 * players only after the choice has been made. A separate check tells callers whether a connection
 * is needed first.
 */
#include "gamePlatform/display/windows/parts/askFriends.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/utils/translate.h"
#include "mobile/social/FacebookSyncManager.h"

namespace vavar {

namespace {

constexpr int MOST_CANDIDATES = 50;

void sendRequest(const DialogBindings::UserIds& chosen, std::string_view giftType) {
    MailController::Players players;
    for (const std::string& id : chosen) {
        // An id that the world data doesn't know is skipped. If that leaves nobody, or nobody was
        // chosen, no request is sent.
        if (UserData* player = SystemController::current()->worldData()->getUserById(id)) {
            players.emplace_back(player);
        }
    }
    if (!players.empty()) {
        GameController::current()->mailController()->sendGiftRequest(players, giftType);
    }
}

} // namespace

// The gift type is copied into a string for the callback, because the caller's view may no longer
// be valid when the player has chosen.
void askFriendsFor(std::string_view giftType) {
    DialogBindings::UserIds candidates;
    for (const auto& candidate : SystemController::current()->player()->getFriendsByRelevance(MOST_CANDIDATES)) {
        candidates.push_back(candidate->id());
    }
    // The dialog that asks may have closed by the time the choice is made.
    const Callback<const DialogBindings::UserIds&> onChoice{
        GameController::current(),
        [type = std::string(giftType)](const DialogBindings::UserIds& chosen) { sendRequest(chosen, type); }};
    DialogManager::open(DialogBindings::FRIENDS_SELECT_DIALOG, false, translate("invite_friends_window_game", "ask"),
                        translate("buttons", "ask"), translate("send_gift_window", "select_all"), candidates, onChoice);
}

// Off mobile this is false without a look at the sync state.
bool mustConnectFirst() {
    return ApplicationProperties::IS_MOBILE && !FacebookSyncManager::instance().isSynchronized();
}

} // namespace vavar
