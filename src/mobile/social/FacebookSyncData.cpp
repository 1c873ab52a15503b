/*
 * Lists, by field name and in a fixed order, the parts still unset; `isComplete` wants this list
 * empty as well as both tokens.
 */
#include "mobile/social/FacebookSyncData.h"

namespace vavar {

std::vector<std::string> FacebookSyncData::empty() const {
    std::vector<std::string> names;
    const auto note = [&](const char* name, const auto& part) {
        // Only presence counts: a part that arrived as an empty list is not named.
        if (!part) {
            names.emplace_back(name);
        }
    };
    note("godServerState", godServerState);
    note("godSocialState", godSocialState);
    note("appFriendsServerState", appFriendsServerState);
    note("appFriendsSocialState", appFriendsSocialState);
    note("invitableFriendsSocialState", invitableFriendsSocialState);
    note("giftedFriendsId", giftedFriendsId);
    return names;
}

} // namespace vavar
