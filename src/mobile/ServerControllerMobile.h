#pragma once

#include "gamePlatform/controllers/platform/IServerController.h"
#include "mobile/StateFile.h"
#include "runtime/io/HttpClient.h"

#include <deque>
#include <optional>
#include <unordered_set>

namespace vavar {

/// The phone's back end. The player's state lives in a file on the device; mail, friends, quests and
/// the synchronisation go to the game server over HTTP. A request that fails is answered without data.
///
/// Every answer of the server is read off the frame, however large it is and whatever must
/// be mended in it, and is handed over read: a list or an object as it is, a text as its JSON text.
class ServerControllerMobile final : public IServerController {
public:
    /// What a load of friends' records keeps at the most: so many records, so many bytes of them as
    /// JSON text, and so many bytes of memory that they take parsed (`Value::footprint`), in all and
    /// each, of what the game reads of a friend. The rest are passed over with one line. Of a friend
    /// who has come to the end of the map the game reads 10 kB as text and 64 kB parsed, whatever
    /// else their record holds; 5,000 such friends have 53 MB and 303 MiB.
    struct FriendsBound {
        std::size_t records = 10'000;
        std::size_t bytes = std::size_t{128} << 20;
        std::size_t parsedBytes = std::size_t{512} << 20;
        std::size_t parsedBytesEach = std::size_t{512} << 10;
    };

    /// The longest URL that a request built from a list has: well under the 8 KB that a server
    /// may refuse beyond. A longer list goes in several requests.
    static constexpr std::size_t MOST_URL_BYTES = 4096;

    /// Set by the launcher before it makes the client.
    static inline std::string state_file_path = "data/state.json";

    explicit ServerControllerMobile(StateFile::Writing writing = StateFile::Writing::atOnce)
        : ServerControllerMobile(writing, FriendsBound()) {}
    ServerControllerMobile(StateFile::Writing writing, FriendsBound bound)
        : _stateFile(state_file_path, writing), _friendsBound(bound) {}

    /// Waits until the last saved state is on the disk.
    bool finishSaving() override { return _stateFile.finishSaving(); }

    void init() override;
    /// Runs on from `init` whatever is done to the device's calendar.
    [[nodiscard]] Milliseconds serverTime() const override;
    [[nodiscard]] bool hasWiFi() const override;

    Ident loadPlayerInfo() override;
    /// No answer follows.
    Ident savePlayerInfo(const Value& state, std::string_view locale) override;
    Ident facebookSync(const Value& state, AnswerCallback onComplete = nullptr,
                       TextCallback onFailure = nullptr) override;
    /// It takes the place of a load that is under way. The answer holds the record of each id asked
    /// for that the server gave, once, and nothing else.
    Ident loadFriendsInfo(const Idents& ids) override;

    // These reach the server only once the synchronisation has brought a token.
    Ident checkGifts() override;
    Ident takeGiftsById(const Idents& mailIds) override;
    /// It takes the place of one that is under way.
    Ident getGiftsFriends() override;
    Ident sendGift(std::string_view giftId, std::string_view recipients) override;
    Ident sendRequest(std::string_view requestId, std::string_view recipients, const Value& extraData = {},
                      bool readOnly = false) override;

    // What the server answers to these is not announced.
    Ident askRewardForUnlock(std::string_view type, std::string_view value) override;
    Ident questCheckUser() override;
    Ident questGetAvailable() override;
    Ident questGetInfos(const std::vector<int>& questIds) override;
    Ident questTrack(const std::vector<QuestProgress>& progress) override;
    Ident questComplete(int questId) override;

    // These belong to the web builds: on a phone they do nothing and are never answered.
    Ident checkServerPayment(std::string_view /*paymentId*/) override { return millisecondIdent(); }
    Ident checkOffers() override { return "checkOffers"; }
    Ident checkMail() override { return "mailbox"; }
    Ident takeGifts() override { return "takeGifts"; }
    Ident discardGifts() override { return {}; }
    Ident getMoney(std::string_view /*signedRequest*/, std::string_view /*paymentId*/) { return millisecondIdent(); }
    void resetPlayer() {}

private:
    struct Answer;
    struct FriendsBatch;

    [[nodiscard]] static Ident millisecondIdent();

    Ident send(const Ident& ident, const HttpRequest& request, const Owner& owner);
    Ident sendIfSignedIn(std::string_view ident, const HttpRequest& request);
    Ident sendQuestRequest(std::string_view operation, const std::string& path, std::optional<FormFields> body = {});
    void onResponse(const Ident& ident, Answer& answer);

    void requestFriendsBatch();
    void onFriendsBatch(FriendsBatch& batch);
    void endFriendsLoad(Value data);

    void answer(std::string_view ident, Value data = {});
    void answerNextFrame(std::string_view ident, Value data = {});

    StateFile _stateFile;
    std::optional<Milliseconds> _serverTime;

    FriendsBound _friendsBound;
    std::deque<std::string> _friensQueryList;
    /// The records of the load under way, the ids that they name, and the size of their text and
    /// of their parsed values.
    ValueArray _friendsRecords;
    std::unordered_set<std::string> _friendsKept;
    std::size_t _friendsBytes = 0;
    std::size_t _friendsParsedBytes = 0;
    /// Records of the load under way that were not asked for, that came again, or that were too large.
    std::size_t _friendsPassedOver = 0;
    Ident _friendsLoaderIdent;

    // Every call of these two has the same ident, so a late answer would pass for the newest call's.
    Owner _friendsRequest;
    Owner _giftsFriendsRequest;
};

} // namespace vavar
