#pragma once

#include "runtime/base/Value.h"

#include <optional>
#include <string>
#include <unordered_set>

namespace vavar {

/// What one synchronisation collects. The server's records are in the form of the saved state,
/// and the social ones are profiles that a `UserData` can read.
struct FacebookSyncData {
    [[nodiscard]] bool isComplete() const { return facebookToken && serverToken && empty().empty(); }
    /// The names of the parts that have not arrived, the tokens aside.
    [[nodiscard]] std::vector<std::string> empty() const;

    std::optional<std::string> facebookToken;
    std::optional<std::string> serverToken;
    std::optional<Value> godServerState;
    std::optional<Value> godSocialState;
    std::optional<ValueArray> appFriendsServerState;
    std::optional<ValueArray> appFriendsSocialState;
    std::optional<ValueArray> invitableFriendsSocialState;
    /// A set, made where the answer was read: a player may have gifted a great many.
    std::optional<std::unordered_set<std::string>> giftedFriendsId;
};

} // namespace vavar
