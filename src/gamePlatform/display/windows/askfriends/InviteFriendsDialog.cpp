/*
 * Turns the choice of friends into invitations. The constructor supplies the texts, the ids of
 * friends who do not play and an action that sends the invites. Then initLayoutContent either
 * shows that choice or hides the view and asks the host for its own invite box, closing when the
 * host reports that its window has closed.
 */
#include "gamePlatform/display/windows/askfriends/InviteFriendsDialog.h"

#include "environment/EnvironmentEvents.h"
#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/utils/translate.h"
#include "runtime/base/Strings.h"

namespace vavar {

namespace {

FriendSelectDialog::Action invitation(const Value& statData) {
    FriendsController* friends = GameController::current()->friendsController();
    // Read out now, because the record is only borrowed and the callback runs after the
    // constructor has returned.
    const Subtypes occasion{statData["st1"].toString(), statData["st2"].toString(), statData["st3"].toString()};
    return {friends, [friends, occasion](const FriendSelectDialog::UserIds& chosen) {
                if (!chosen.empty()) {
                    friends->sendInvites(join(chosen, ","), occasion);
                }
            }};
}

} // namespace

InviteFriendsDialog::InviteFriendsDialog(const Value& statData)
    : FriendSelectDialog(translate("invite_friends_window_game", "title"), translate("buttons", "invite"),
                         translate("send_gift_window", "select_all"), system()->player()->nonAppFriendsIDs(),
                         invitation(statData)) {}

void InviteFriendsDialog::initLayoutContent() {
    if (ApplicationProperties::CUSTOM_INVITE_DIALOG()) {
        FriendSelectDialog::initLayoutContent();
        return;
    }
    layout()->view()->setVisible(false);
    IEnvironmentMediator& host = *system()->socialController();
    // Subscribed before the box is asked for, so that a close reported at once is heard too.
    host.addEventListener(EnvironmentMediatorEvent::PLATFORM_WINDOW_CLOSED, {this, &Dialog::close});
    host.showInviteBox(translate("invite_friends_window", "title"), translate("invite_friends_window", "text"));
}

} // namespace vavar
