#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Value.h"

namespace vavar {

/// What the host tells the game about where it runs. A text that the host has not set is empty.
class EnvironmentData final : public Object {
public:
    std::string clientVersion;
    /// The host's analytics key, which cross-promotion links carry.
    std::string statisticApiKey;
    std::string shortTag;
    /// The game server's token. It must stay out of the log.
    std::string locAccessToken;
    std::string locale;
    std::string rootFileURL;
    std::string cacheBreaker;
    std::string funPageURL;
    std::uint32_t ENVIRONMENT_CONFIG = 0x7FFF'FFFF;
    /// The user's social record, which the player's record reads.
    Value USER_SOCIAL_DATA;
    /// Set by the game, so that the host can ask for a mail check.
    Callback<> checkMailFunction;
};

} // namespace vavar
