#pragma once

#include "environment/SocialRequests.h"
#include "gamePlatform/controllers/AwaitedAnswers.h"
#include "gamePlatform/controllers/PlatformController.h"
#include "runtime/base/Deadline.h"

namespace vavar {

/// Fills the player's lists of friends at the start of a game that a web page hosts: first from the
/// social network, then with what the game server knows of them.
class WebFriendsLoader final : public PlatformController {
public:
    WebFriendsLoader(SystemController& system, Callback<> onLoaded);

    void load();

private:
    void onFriends(const SocialAnswer& answer);
    void onFriendsStates(const Value& records);
    void onGiftedFriends(const Value& text);

    Callback<> _onLoaded;
    AwaitedAnswers _answers;
    /// For the network's list of friends.
    Deadline _networkWait;
};

} // namespace vavar
