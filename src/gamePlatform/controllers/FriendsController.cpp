/*
 * Opens the social network's invite box and, once it reports success, records who was invited. The
 * answer arrives through a callback, so the recipients and subtypes are copied into it.
 */
#include "gamePlatform/controllers/FriendsController.h"

#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/utils/translate.h"
#include "runtime/base/Strings.h"

namespace vavar {

void FriendsController::sendInvites(const std::string& recipients, const Subtypes& subtypes) {
    constexpr std::string_view TEXTS = "invite_friends_window";
    // Recipients are idents parted by commas. With an empty string the box still opens, but a
    // successful answer counts nothing, as the list of invited is empty.
    const Idents invited = recipients.empty() ? Idents() : split(recipients, ",");
    const auto onAnswer = [this, invited, subtypes](const SocialAnswer& answer) {
        if (answer.ok() && !invited.empty()) {
            countInvitation(invited, answer.request, subtypes);
        }
    };
    social().showInviteBox(translate(TEXTS, "title"), translate(TEXTS, "text"), recipients, {}, {}, {this, onAnswer});
}

// Counts by recipient, not by request: "12,34" marks two players, tracks "2" and advances the
// invite quest by 2.
void FriendsController::countInvitation(const std::vector<std::string>& invited, const std::string& requestId,
                                        const Subtypes& subtypes) {
    player().markAsInvited(invited);
    social().trackInviteSent(std::to_string(invited.size()), requestId, subtypes.subtype1, subtypes.subtype2,
                             subtypes.subtype3);
    game().questsController()->trackProgressRaw(QuestType::INVITE_SEND, 0, static_cast<int>(invited.size()));
}

} // namespace vavar
