/*
 * Replaces the game's outside services with ones that a test steers and inspects. The server notes
 * a call as a line of text and returns an ident, with which the test can send the answer later.
 * Its start-up calls post their answers to the scheduler instead, so the caller has the ident
 * before the answer comes. The network leaves its requests pending and writes down what is
 * tracked. The current scheduler also tells the server's time and delivers the promotions, so
 * tests that use these need one that runs.
 */
#pragma once

#include "environment/BaseEnvironmentMediator.h"
#include "gamePlatform/controllers/platform/IServerController.h"
#include "gamePlatform/controllers/platform/ServerControllerEvent.h"
#include "runtime/base/Json.h"
#include "runtime/base/Scheduler.h"
#include "runtime/base/Strings.h"
#include "runtime/io/HttpClient.h"

#include <fmt/format.h>

namespace vavar {

/// A game server that notes every call. Unless it is told to, it answers only those of start-up.
class FakeServer final : public IServerController {
public:
    // Set this before `loadPlayerInfo` is called: it becomes JSON text at once, though the answer
    // comes later.
    Value state;
    Value initAnswer;
    bool online = true;
    /// False for a disk that refuses every write: the saves are still noted.
    bool savesHold = true;
    // Holds the ident of each noted call, then a space and its details if it has any, as in
    // "questComplete 7". Saves and the two start-up calls are not listed here.
    std::vector<std::string> calls;
    std::vector<Value> saves;

    // Nothing here checks that such a call was made, so a test can also send an answer that nobody
    // asked for.
    void answer(std::string_view ident, Value data = {}) {
        dispatchEvent(ServerControllerEvent(ServerControllerEvent::REQUEST_COMPLETE, ident, std::move(data)));
    }

    [[nodiscard]] Milliseconds serverTime() const override { return Scheduler::current().now(); }
    [[nodiscard]] bool hasWiFi() const override { return online; }
    void init() override { answerSoon("init", initAnswer); }
    Ident loadPlayerInfo() override { return answerSoon("state", toJson(state)); }

    // Stays unanswered until the test passes "saveState" to `answer`.
    Ident savePlayerInfo(const Value& player, std::string_view) override {
        saves.push_back(player);
        return "saveState";
    }
    bool finishSaving() override { return savesHold; }

    // An item of type "a" with id 5 and count 3, and one of type "b" with id 2 and count 1, are
    // noted as "questTrack a:5x3,b:2x1".
    Ident questTrack(const std::vector<QuestProgress>& progress) override {
        Idents items;
        for (const QuestProgress& item : progress) {
            items.push_back(fmt::format("{}:{}x{}", item.itemType, item.itemId, item.count));
        }
        return note("questTrack", join(items, ","));
    }

    // The value and the flag are dropped, so a test sees just the type and the receiver.
    Ident sendRequest(std::string_view type, std::string_view to, const Value&, bool) override {
        return note("sendRequest", fmt::format("{} {}", type, to));
    }

    Ident sendGift(std::string_view type, std::string_view to) override {
        return note("sendGift", fmt::format("{} {}", type, to));
    }

    Ident questGetInfos(const std::vector<int>& ids) override {
        return note("questGetInfos", fmt::format("{}", fmt::join(ids, ",")));
    }

    // Neither callback is kept or called. The ident is "sync" and not the method's name, as with
    // several calls below, and `answer` has to be given the ident.
    Ident facebookSync(const Value&, AnswerCallback, TextCallback) override { return note("sync"); }
    Ident loadFriendsInfo(const Idents& ids) override { return note("friends", join(ids, ",")); }
    Ident checkServerPayment(std::string_view) override { return note("payment"); }
    Ident checkOffers() override { return note("checkOffers"); }
    Ident askRewardForUnlock(std::string_view, std::string_view) override { return note("rewardUnlock"); }
    Ident checkMail() override { return note("mailbox"); }
    Ident checkGifts() override { return note("checkGifts"); }
    Ident takeGifts() override { return note("takeGifts"); }
    Ident takeGiftsById(const Idents& ids) override { return note("takeGiftsById", join(ids, ",")); }
    Ident discardGifts() override { return note("discardGifts"); }
    Ident getGiftsFriends() override { return note("getGiftsFriends"); }
    Ident questCheckUser() override { return note("questCheckUser"); }
    Ident questGetAvailable() override { return note("questGetAvailable"); }
    Ident questComplete(int id) override { return note("questComplete", std::to_string(id)); }

private:
    Ident note(const Ident& ident, const std::string& details = {}) {
        // Without details no space is added, so asking for an empty list of friends is noted as
        // plain "friends".
        calls.push_back(details.empty() ? ident : ident + " " + details);
        return ident;
    }

    Ident answerSoon(const Ident& ident, const Value& data) {
        // The lambda holds copies, because the arguments may be gone when the scheduler runs it.
        Scheduler::current().post({this, [this, ident, data] { answer(ident, data); }});
        return ident;
    }
};

/// A social network whose requests wait until the test answers them.
class FakeNetwork final : public BaseEnvironmentMediator {
public:
    using BaseEnvironmentMediator::answer;

    std::vector<std::string> events;
    std::vector<std::string> invitesTracked;
    std::vector<std::string> postsTracked;

    [[nodiscard]] bool isAsked() const { return currentRequest(); }
    // Check `isAsked` first: this and `invitation` dereference the current request, and `std::get`
    // throws if it is of the other kind.
    [[nodiscard]] const OpenGraphRequest& post() const { return std::get<OpenGraphRequest>(currentRequest()->params); }
    [[nodiscard]] const InviteRequest& invitation() const { return std::get<InviteRequest>(currentRequest()->params); }

    void trackEvent(const std::string& name, double level, double value, const std::string& st1, const std::string& st2,
                    const std::string& st3) override {
        // Trimming removes the spaces that empty last subtypes leave: "buy" with 2.5, 0.5 and
        // three empty ones becomes "buy 2.5 0.5". An empty one before a filled one still leaves a
        // double space.
        events.emplace_back(trim(fmt::format("{} {} {} {} {} {}", name, level, value, st1, st2, st3)));
    }

    void trackStreamPost(const std::string& tag, const Subtypes& kinds) override {
        // Not trimmed, unlike the other two: a tag with three empty subtypes keeps three spaces
        // behind it.
        postsTracked.push_back(fmt::format("{} {} {} {}", tag, kinds.subtype1, kinds.subtype2, kinds.subtype3));
    }

    void trackInviteSent(const std::string& recipients, const std::string& tag, const std::string& st1,
                         const std::string& st2, const std::string& st3) override {
        invitesTracked.emplace_back(trim(fmt::format("{} {} {} {} {}", recipients, tag, st1, st2, st3)));
    }

private:
    // Starts nothing, so a request is completed only when the test calls `answer`.
    void executeFunction(const SocialRequest&) override {}
};

/// Answers the request for the promotions with `promotions`, and fails every other.
class FakeWeb final : public HttpClient {
public:
    // Copied into the response when the request is sent, so a change affects later requests only.
    std::string promotions;

    [[nodiscard]] bool isOnline() const override { return true; }

    void send(const HttpRequest& request, Completion completion) override {
        // Compares just the end of the address: any host will do, but a query string behind the
        // path makes the request fail.
        if (!request.url.ends_with("/server/promoconfig")) {
            failLater("no such page", std::move(completion));
            return;
        }
        HttpResponse response{.status = 200, .body = promotions};
        // Answers after `send` has returned, so the lambda carries its own completion and
        // response.
        Scheduler::current().post(Callback<>::unowned([completion, response]() mutable { completion(response); }));
    }
};

} // namespace vavar
