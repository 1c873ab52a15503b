#pragma once

#include "gamePlatform/controllers/platform/ServerControllerEvent.h"
#include "gamePlatform/data/DataServices.h"
#include "gamePlatform/data/Fields.h"
#include "gamePlatform/data/quests/QuestProgress.h"
#include "runtime/base/EventDispatcher.h"

namespace vavar {

/// The game's back end and its clock. A request returns its ident at once; the answer comes later
/// as a "requestComplete" that every listener hears, so each compares the ident with its own.
class IServerController : public EventDispatcher, public IServerClock {
public:
    using Ident = std::string;
    /// Gets the reason why no answer came.
    using TextCallback = Callback<const std::string&>;
    /// Gets an answer as read: an empty one as an empty object, and one that is not JSON as absent.
    /// The answer is the callback's to keep.
    using AnswerCallback = Callback<Value&>;

    static constexpr std::string_view EVENT_SERVER_INIT = "init";
    static constexpr std::string_view EVENT_SERVER_CHECK_GIFTS = "checkGifts";
    static constexpr std::string_view EVENT_SERVER_TAKE_GIFTS_BY_ID = "takeGiftsById";
    static constexpr std::string_view EVENT_SERVER_GET_GIFTS_FRIENDS = "getGiftsFriends";
    static constexpr std::string_view EVENT_SERVER_REWARD_UNLOCK = "rewardUnlock";

    /// Starts the clock, and answers under "init".
    virtual void init() = 0;
    /// True with any kind of network.
    [[nodiscard]] virtual bool hasWiFi() const = 0;

    /// Answers with the text of the saved state; `parseSavedState` reads it.
    virtual Ident loadPlayerInfo() = 0;
    virtual Ident savePlayerInfo(const Value& state, std::string_view locale) = 0;
    /// Returns once every state saved so far is on the device's disk. False if the last did not get there.
    virtual bool finishSaving() { return true; }
    /// Uploads the state. It answers through the callbacks only.
    virtual Ident facebookSync(const Value& state, AnswerCallback onComplete = nullptr,
                               TextCallback onFailure = nullptr) = 0;
    /// Answers with the list of those players' records. With no ids the ident is empty and no answer comes.
    virtual Ident loadFriendsInfo(const Idents& ids) = 0;

    virtual Ident checkServerPayment(std::string_view paymentId) = 0;
    virtual Ident checkOffers() = 0;
    virtual Ident askRewardForUnlock(std::string_view type, std::string_view value) = 0;

    virtual Ident checkMail() = 0;
    /// Answers with the list of mails, as JSON text or as read (`parseAnswer` takes either).
    virtual Ident checkGifts() = 0;
    virtual Ident takeGifts() = 0;
    virtual Ident takeGiftsById(const Idents& mailIds) = 0;
    virtual Ident discardGifts() = 0;
    /// Answers with the list of friends who have had a gift already, as JSON text or as read.
    virtual Ident getGiftsFriends() = 0;
    /// The recipients' ids are joined by commas.
    virtual Ident sendGift(std::string_view giftId, std::string_view recipients) = 0;
    virtual Ident sendRequest(std::string_view requestId, std::string_view recipients, const Value& extraData = {},
                              bool readOnly = false) = 0;

    virtual Ident questCheckUser() = 0;
    virtual Ident questGetAvailable() = 0;
    virtual Ident questGetInfos(const std::vector<int>& questIds) = 0;
    virtual Ident questTrack(const std::vector<QuestProgress>& progress) = 0;
    virtual Ident questComplete(int questId) = 0;
};

} // namespace vavar
