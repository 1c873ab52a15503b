#pragma once

#include "environment/SocialRequests.h"
#include "gamePlatform/controllers/PlatformController.h"
#include "gamePlatform/controllers/RewardShowcase.h"
#include "gamePlatform/data/user/CreditJournal.h"
#include "runtime/base/Clock.h"
#include "runtime/base/Value.h"

#include <deque>
#include <map>
#include <optional>
#include <unordered_set>

namespace vavar {

class ServerControllerEvent;
class UserGiftData;
class UserGiftsCollection;

/// Keeps the player's mailbox in step with the game server, takes what is in it, and sends gifts
/// and requests to friends.
class MailController final : public PlatformController {
public:
    using Players = std::vector<Ref<UserData>>;

    MailController(SystemController& system, UserGiftsCollection* mailbox, Milliseconds checkInterval);

    /// Asks for the list of mail. Throws if the callback of an earlier check is still waiting.
    void check(Callback<> callback = {});
    /// Takes the rewards, and disposes of gate help while no gate waits. True if there was such help.
    bool processGifts();

    /// A letter for which the player is being asked to send a gift back is passed over: it is
    /// taken once the social network's dialog has closed, however long the player takes there.
    void accept(UserGiftData* mail);
    void acceptAll();

    /// The type is one of `Gift`.
    void sendGift(const Players& players, std::string_view giftType);
    void sendGiftRequest(const Players& players, std::string_view giftType, const Value& additionalData = {},
                         bool readOnly = false);

private:
    using Mails = std::vector<Ref<UserGiftData>>;
    using Ids = std::vector<std::string>;

    /// A gift, or a request for one, on its way out.
    struct Parcel {
        bool isRequest = false;
        std::string giftType;
        Value additionalData;
        bool readOnly = false;
    };

    void onServerAnswer(ServerControllerEvent& answer);
    void onMailList(const Value& list);
    /// What the server is to hear once the letters' credit is on disk: to take them out.
    [[nodiscard]] CreditJournal::Tell takeOut(Ids ids);
    [[nodiscard]] bool waitsAtGate() const;
    void acceptMails(const Mails& mails);
    [[nodiscard]] bool waitsForSendBack(const UserGiftData& mail) const;
    void sendBack(const std::string& objectId, const Mails& mails);
    void completeSendBack(unsigned request, const SocialAnswer& answer);
    /// Takes the letters a slice a frame, the first at once; a letter that is being taken already
    /// is passed over. A send-back's letters carry the social network's request.
    void take(const Mails& mails, const std::optional<std::string>& sendBackRequest = std::nullopt);
    void takeSlice();
    /// Credits the letters that there is room for, and tells the server to take them out once that
    /// is on disk. The others stay in the mailbox and on the server.
    void takeNow(const Mails& mails);
    void credit(const UserGiftData& mail);
    void present(UserGiftData& mail);
    void send(const Players& players, const Parcel& parcel);
    void sendToGroup(const Ids& ids, bool arePlayers, const Parcel& parcel);
    void askToSend(const Ids& ids, const std::string& message, const InviteData& graph, const SocialCallback& onAnswer);
    void deliver(const Ids& recipients, const Parcel& parcel);
    void trackSent(const Ids& recipients, const std::string& requestId, const Parcel& parcel);

    Ref<UserGiftsCollection> _mailbox;
    Callback<> _checkCallback;
    /// The letters that are taken once the social network's dialog for them has closed, by the
    /// request that showed it. Other letters are accepted meanwhile.
    std::map<unsigned, Mails> _sendBacks;
    unsigned _sendBackRequests = 0;
    /// The letters whose take waits for a write: a list meanwhile does not ask for them again.
    std::unordered_set<std::string> _takesWaiting;
    /// The dialogs of the rewards taken, a few on screen and the rest in turn.
    Ref<RewardShowcase> _rewardDialogs;

    /// A letter that is yet to be taken, with the request of its send-back if it had one.
    struct ToTake {
        Ref<UserGiftData> mail;
        std::optional<std::string> sendBackRequest;
    };
    /// Thousands of letters accepted at once are taken a slice a frame, each slice credited in a
    /// write of its own: a kill between two loses nothing, since what is not credited yet is still
    /// with the server. A list meanwhile does not show them again.
    std::deque<ToTake> _toTake;
    std::unordered_set<std::string> _beingTaken;
    bool _sliceAwaited = false;
};

} // namespace vavar
