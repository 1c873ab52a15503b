#pragma once

#include "gamePlatform/controllers/platform/IServerController.h"
#include "mobile/StateFile.h"
#include "runtime/io/HttpClient.h"

#include <deque>
#include <optional>

namespace vavar {

/// The phone's back end. The player's state lives in a file on the device; mail, friends, quests and
/// the synchronisation go to the game server over HTTP. A request that fails is answered without data.
class ServerControllerMobile final : public IServerController {
public:
    /// Set by the launcher before it makes the client.
    static inline std::string state_file_path = "data/state.json";

    explicit ServerControllerMobile(StateFile::Writing writing = StateFile::Writing::atOnce)
        : _stateFile(state_file_path, writing) {}

    /// Waits until the last saved state is on the disk.
    bool finishSaving() override { return _stateFile.finishSaving(); }

    void init() override;
    /// Runs on from `init` whatever is done to the device's calendar.
    [[nodiscard]] Milliseconds serverTime() const override;
    [[nodiscard]] bool hasWiFi() const override;

    Ident loadPlayerInfo() override;
    /// No answer follows.
    Ident savePlayerInfo(const Value& state, std::string_view locale) override;
    Ident facebookSync(const Value& state, TextCallback onComplete = nullptr,
                       TextCallback onFailure = nullptr) override;
    /// It takes the place of a load that is under way. The answer also holds the records of every earlier load.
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
    [[nodiscard]] static Ident millisecondIdent();

    Ident send(const Ident& ident, const HttpRequest& request, const Owner& owner);
    Ident sendIfSignedIn(std::string_view ident, const HttpRequest& request);
    Ident sendQuestRequest(std::string_view operation, const std::string& path, std::optional<FormFields> body = {});
    void onResponse(const Ident& ident, const HttpResponse& response);

    void requestFriendsBatch();
    void onFriendsBatch(const HttpResponse& response);

    void answer(std::string_view ident, Value data = {});
    void answerNextFrame(std::string_view ident, Value data = {});

    StateFile _stateFile;
    std::optional<Milliseconds> _serverTime;

    std::deque<std::string> _friensQueryList;
    /// Every answer of the run that counted, as text, which takes a crowd's records in a tenth of
    /// the room; those of the load under way are also held read.
    std::vector<std::string> _friendsResponseTexts;
    std::size_t _friendsEarlierTexts = 0;
    ValueArray _friendsThisLoad;
    Ident _friendsLoaderIdent;

    // Every call of these two has the same ident, so a late answer would pass for the newest call's.
    Owner _friendsRequest;
    Owner _giftsFriendsRequest;
};

} // namespace vavar
