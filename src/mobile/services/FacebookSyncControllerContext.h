#pragma once

#include "mobile/services/mergeSyncData.h"
#include "mobile/social/IFacebookSyncControllerContext.h"

#include <optional>

namespace vavar {

/// The running game as a synchronisation sees it.
class FacebookSyncControllerContext final : public IFacebookSyncControllerContext {
public:
    [[nodiscard]] bool hasWiFi() const override;
    [[nodiscard]] bool hasGod() const override;
    void set_SERVER_TOKEN(const std::string& token) override;
    [[nodiscard]] std::string BASE_SERVER_URL() const override;
    [[nodiscard]] std::uint32_t ENVIRONMENT_CONFIG() const override;
    void set_LOCALE_GENDER(const std::string& gender) override;

    /// Reads this many friends in a part.
    static constexpr std::size_t FRIENDS_PER_PART = 250;
    /// Or as many as hold this many bytes of server records: a record waits packed, and is parsed
    /// as it is read, so fifty friends at the end of the map take a part.
    static constexpr std::size_t FRIEND_BYTES_PER_PART = 512 * 1024;
    /// And this many of the levels that the server's record of the player lists.
    static constexpr std::size_t LEVELS_PER_PART = 2'000;

    bool complete(FacebookSyncData& data, bool begin) override;

    /// The answer's levels are cut, off the frame, to those that the maps place.
    void facebookSync(Callback<Value&> success, Callback<> failure) override;
    void loadFriendsInfo(const std::vector<std::string>& ids, AnswerListener listener) override;
    void getGiftedFriends(AnswerListener listener) override;

private:
    /// Passes on the next answer with that ident, in place of whatever `request` waited for before.
    static void await(Owner& request, std::string ident, AnswerListener listener);

    std::optional<SyncMerge> _merge;
    bool _friendsRead = false;
    Owner _friendsRequest;
    Owner _giftedRequest;
};

} // namespace vavar
