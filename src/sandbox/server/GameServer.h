#pragma once

#include "mobile/extensions/LocalServer.h"
#include "runtime/server/LoopbackServer.h"
#include "sandbox/Journal.h"
#include "sandbox/server/Account.h"
#include "sandbox/server/FriendRecords.h"

namespace vavar {

/// Plays the game server and the analytics service on a loopback port. It has one account, and
/// one token that lasts for the run and is kept out of the journal.
class GameServer final : public LocalServer {
public:
    GameServer(Journal& journal, const Neighbours& neighbours, const Directory& package,
               const std::filesystem::path& file, Milliseconds startTime);
    ~GameServer() override;

    [[nodiscard]] std::string host() const override { return _http.host(); }

    /// Puts a mail into the mailbox, and gives it its "mid".
    void postMail(Value mail);
    /// Has a promotion shown at "game_start", "level_end" or "lives_end".
    /// Offers a promotion at the trigger. Its description comes with that many tiny objects more.
    void promote(const std::string& trigger, std::size_t padding = 0);
    /// Answers every upload with this older record of the player's levels (null: with the best).
    void lagBehind(Value levels);

    /// How the friends' records are answered, for measuring what a faulty server costs the game.
    enum class FriendAnswers {
        /// The records of the players asked for.
        honest,
        /// Every batch with short records of all the friends who play, asked for or not.
        everyone,
        /// Every batch with 480,000 tiny objects that are nobody's records.
        flood,
        /// The next batch with its records and nearly 8 MiB more of text; those after it honestly.
        large,
        /// The same, with text that is not UTF-8 at all, which the game mends.
        largeBroken,
        /// The records of the players asked for, each padded with 8,000 tiny objects: every answer
        /// near 8 MiB, and nearly as many values as the game reads in one.
        padded,
    };
    void answerFriends(FriendAnswers answers);

private:
    /// A request, with the steps of its path that follow the route's own.
    struct Call {
        const ServerRequest& request;
        std::vector<std::string> steps;
    };

    struct Route {
        std::string_view prefix;
        ServerAnswer (GameServer::*handler)(const Call&);
        /// Which of the steps must be the token, if any.
        std::optional<std::size_t> tokenStep;
    };

    ServerAnswer handle(const ServerRequest& request);
    ServerAnswer route(const ServerRequest& request);
    [[nodiscard]] std::string describe(const ServerRequest& request) const;

    ServerAnswer acknowledge(const Call& call);
    ServerAnswer authorise(const Call& call);
    ServerAnswer synchronise(const Call& call);
    ServerAnswer friendRecords(const Call& call);
    ServerAnswer listMail(const Call& call);
    ServerAnswer takeMail(const Call& call);
    ServerAnswer giftsSent(const Call& call);
    ServerAnswer sendGift(const Call& call);
    ServerAnswer sendRequest(const Call& call);
    ServerAnswer rewardUnlock(const Call& call);
    ServerAnswer noQuests(const Call& call);
    ServerAnswer productPage(const Call& call);
    ServerAnswer promotions(const Call& call);
    ServerAnswer banner(const Call& call);
    ServerAnswer bannerPicture(const Call& call);
    ServerAnswer avatar(const Call& call);

    Journal& _journal;
    const Neighbours& _neighbours;
    const Directory _package;
    const Milliseconds _startTime;
    const std::string _token;

    /// Guards the members below it, but for the server.
    std::mutex _mutex;
    Account _account;
    FriendRecords _friendRecords;
    FriendAnswers _friendAnswers = FriendAnswers::honest;
    /// The text of the records of all who play, and of a record's padding, made once.
    std::string _everyone;
    std::string _padding;
    ValueArray _promotions;
    std::size_t _bannerPadding = 0;

    /// Last, so that its threads have ended before anything that they use goes.
    LoopbackServer _http;
};

} // namespace vavar
