#pragma once

#include "mobile/social/FacebookSyncData.h"
#include "runtime/base/Callback.h"

namespace vavar {

/// All that a synchronisation needs of the game.
class IFacebookSyncControllerContext : public Object {
public:
    /// Gets the data of the server's answer, which is absent if the request failed.
    /// The answer is the listener's to keep: a crowd's records are not worth a copy.
    using AnswerListener = Callback<Value&>;

    [[nodiscard]] virtual bool hasWiFi() const = 0;
    [[nodiscard]] virtual bool hasGod() const = 0;
    virtual void set_SERVER_TOKEN(const std::string& token) = 0;
    [[nodiscard]] virtual std::string BASE_SERVER_URL() const = 0;
    [[nodiscard]] virtual std::uint32_t ENVIRONMENT_CONFIG() const = 0;
    virtual void set_LOCALE_GENDER(const std::string& gender) = 0;

    /// Merges a complete synchronisation into the world and saves the player, a part in each call, so
    /// that a crowd of friends is read over several frames: true once all is done. The data stays
    /// where it is from the first call to the last; the merge lets go of the friends' records as it
    /// reads them. A merge that is left unfinished is begun again by the next synchronisation's first
    /// call, `begin`. It may throw.
    virtual bool complete(FacebookSyncData& data, bool begin) = 0;

    /// Uploads the player's state. `success` gets the answer as read, off the frame, to keep: an empty
    /// one is an empty object, and one that is not JSON is a failure.
    virtual void facebookSync(Callback<Value&> success = {}, Callback<> failure = {}) = 0;
    /// Answers with a list of records.
    virtual void loadFriendsInfo(const std::vector<std::string>& ids, AnswerListener listener) = 0;
    /// Answers with a list of ids, as read; absent if the request failed.
    virtual void getGiftedFriends(AnswerListener listener) = 0;
};

} // namespace vavar
