#pragma once

#include "gamePlatform/controllers/PlatformController.h"
#include "statlark/MessageOptions.h"

namespace vavar {

/// Invites friends to the game through the social network's request dialog, and counts them.
class FriendsController final : public PlatformController {
public:
    explicit FriendsController(SystemController& system) : PlatformController(system) {}

    /// The ids are joined by ","; with none the network offers its own choice. The subtypes tell
    /// analytics about the occasion.
    void sendInvites(const std::string& recipients, const Subtypes& subtypes = {});

private:
    void countInvitation(const std::vector<std::string>& invited, const std::string& requestId,
                         const Subtypes& subtypes);
};

} // namespace vavar
