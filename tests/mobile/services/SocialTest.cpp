/*
 * Runs the phone's social synchronisation and its queue of social requests end to end against the
 * sandbox, in virtual time. Context stands where the game's controllers would: it lends the
 * synchronisation the real server client, the real merge and switches for a missing network or
 * player. The Social fixture joins it to a mediator and notes what comes back, the ends of
 * synchronisations in `outcomes` and the answers to requests in `answers`. A typical test injects
 * faults into the sandbox's journal, makes a call, lets virtual time pass with `settle`, and then
 * checks those two lists, the world and the journal. A fault must be injected before the call it
 * is meant for.
 */
#include "mobile/ServerControllerMobile.h"
#include "mobile/services/SandboxedPhone.h"
#include "mobile/services/mergeSyncData.h"
#include "mobile/social/FacebookMobileEnvironmentMediator.h"
#include "mobile/social/FacebookSyncManager.h"
#include "runtime/base/Json.h"
#include "runtime/base/Log.h"
#include "runtime/base/Strings.h"
#include "sandbox/server/FriendRecords.h"

namespace vavar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Sync = FacebookSyncEvent;

/// The real server client and the real merge, without the controllers around them.
class Context final : public IFacebookSyncControllerContext {
public:
    [[nodiscard]] bool hasWiFi() const override { return online; }
    // The pointer doubles as the sign that there is a player. The upload and the merge dereference
    // it without a check, so they rely on this answer having been asked for first.
    [[nodiscard]] bool hasGod() const override { return world != nullptr; }
    void set_SERVER_TOKEN(const std::string& token) override { ApplicationProperties::LOCAL_TOKEN = token; }
    [[nodiscard]] std::string BASE_SERVER_URL() const override { return ApplicationProperties::BASE_SERVER_URL; }
    [[nodiscard]] std::uint32_t ENVIRONMENT_CONFIG() const override { return 0; }
    void set_LOCALE_GENDER(const std::string&) override {}
    /// As the game's own, a few friends in each frame.
    bool complete(FacebookSyncData& data, bool begin) override {
        // A new beginning replaces whatever merge was there, even one that was left half done, so
        // counting starts again from the first friend.
        if (begin) {
            merge.emplace(*world, data);
            ++merges;
        }
        // Counts calls, not friends. With 124 friends the calls add 50, 50 and 24, and the third
        // one finishes the merge.
        ++parts;
        // False asks to be called again with `begin` unset. The merge is finished only once the
        // last friends are in.
        if (merge->addFriends(FRIENDS_PER_PART)) {
            return false;
        }
        merge->finish();
        return true;
    }

    // As the game's own, it hands the synchronisation these two answers as the server client read them.
    void facebookSync(Callback<Value&> success, Callback<> failure) override {
        Value state = Value::object();
        world->god()->writeExternal(state);
        // An answer can arrive and still be absent. It is turned into a failure here, so `success`
        // gets only a value that is present.
        const auto onAnswer = [success, failure](Value& answer) { answer.isAbsent() ? failure() : success(answer); };
        server->facebookSync(state, {this, onAnswer}, {this, [failure] { failure(); }});
    }
    void loadFriendsInfo(const Idents& ids, AnswerListener listener) override {
        await(server->loadFriendsInfo(ids), listener);
    }
    void getGiftedFriends(AnswerListener listener) override { await(server->getGiftsFriends(), listener); }

    // Picks one answer out of all that the server client announces, by the ident its request
    // returned. The request has already been made when the listener is added, so this relies on
    // the answer coming later and not during the call itself.
    void await(const std::string& ident, const AnswerListener& listener) {
        const auto onAnswer = [=](ServerControllerEvent& answer) {
            if (answer.ident() == ident) {
                listener(answer.editData());
            }
        };
        server->addEventListener(ServerControllerEvent::REQUEST_COMPLETE, {this, onAnswer});
    }

    // The tests that count parts depend on this number: 124 friends make three parts of at most
    // 50.
    static constexpr std::size_t FRIENDS_PER_PART = 50;

    Ref<ServerControllerMobile> server = make<ServerControllerMobile>();
    WorldData* world = nullptr;
    // Empty until the first merge begins. A finished merge stays here until the next one replaces
    // it.
    std::optional<SyncMerge> merge;
    // Neither counter is ever reset, so a second synchronisation adds to the figures of the first.
    int merges = 0;
    int parts = 0;
    bool online = true;
};

/// A player who takes their time in the network's own windows: the login and the request and share
/// dialogs answer only when `finish` is called.
class UnhurriedSocial final : public SocialExtension, public Owner {
public:
    /// With `posts` it holds the answers to posts too, as a slow network would.
    explicit UnhurriedSocial(SocialExtension& network, bool posts = false) : _network(network), _posts(posts) {}

    // Releases the answers held so far, in the order they came. The list is emptied before the
    // first is called, so an answer that leads to another window puts the next one into a fresh
    // list, where it waits for the next `finish`. An answer the network has not given yet is not
    // affected, which is why tests call `settle` first.
    void finish() {
        for (const auto& answer : std::exchange(_held, {})) {
            answer();
        }
    }

    void initFacebook(const std::string& appId) override { _network.initFacebook(appId); }
    [[nodiscard]] bool isLoggedIn() const override { return _network.isLoggedIn(); }
    void logIn(std::string_view permissions, Callback<LoginOutcome> onOutcome) override {
        // The network is asked at once and only its outcome is kept back.
        _network.logIn(permissions, {this, [this, onOutcome](LoginOutcome outcome) {
                                         _held.emplace_back([=] { onOutcome(outcome); });
                                     }});
    }
    [[nodiscard]] std::string accessToken() const override { return _network.accessToken(); }
    [[nodiscard]] std::string pictureAddress(const std::string& userId) const override {
        return _network.pictureAddress(userId);
    }
    void requestGraph(const GraphRequest& request, Completion completion) override {
        // Reading requests pass straight through even with `posts`, so a synchronisation's own GET
        // calls are not held up.
        _network.requestGraph(request,
                              _posts && request.method == "POST" ? hold(std::move(completion)) : std::move(completion));
    }
    void showRequestDialog(const GameRequest& request, Completion completion) override {
        _network.showRequestDialog(request, hold(std::move(completion)));
    }
    void showShareDialog(const Share& share, Completion completion) override {
        _network.showShareDialog(share, hold(std::move(completion)));
    }

private:
    // Wraps a completion so that the network's answer is stored instead of delivered. The inner
    // closure copies the answer, because the reference is good only during the network's call.
    Completion hold(Completion completion) {
        return {this,
                [this, completion](const Result<Value>& answer) { _held.emplace_back([=] { completion(answer); }); }};
    }

    // Not owned, so the network behind it must outlive this object.
    SocialExtension& _network;
    bool _posts;
    std::vector<std::function<void()>> _held;
};

// The phone is a base and not a member so that the sandbox, the skin's properties and the server
// address are ready before the context and the mediator are built, and are still there when those
// are destroyed.
class Social : public testing::Test, public SandboxedPhone, public Owner {
protected:
    Social() {
        context->world = game.world;
        // Hears every synchronisation of this controller, including those that the mediator starts
        // for an explicit post.
        const auto onEnd = [this](Sync& end) { outcomes.push_back(end.success ? "success" : end.info); };
        sync->addEventListener(Sync::COMPLETE, {this, onEnd});
    }

    // Returns how the attempt ended after one second: "success", a failure's code, or an empty
    // string while it is still under way. Two ends would be joined by a comma, so comparing with a
    // single code also checks that there was just one.
    std::string synchronize() {
        outcomes.clear();
        sync->synchronize();
        settle();
        return join(outcomes, ",");
    }

    // Notes failures as well as successes, in order of arrival. Unlike `outcomes`, the list is not
    // cleared by `synchronize`.
    SocialCallback noteAnswer() {
        return {this, [this](const SocialAnswer& answer) { answers.push_back(answer); }};
    }

    Value mailbox() {
        Value mail;
        const Owner waiting;
        // The callback writes to a local variable, so it is tied to a local owner and not to the
        // fixture, which lives on after this method returns.
        context->await(context->server->checkGifts(), {&waiting, [&](const Value& answer) { mail = answer; }});
        settle();
        return mail;
    }

    Ref<Context> context = make<Context>();
    // Declared after the context because it is built with it.
    Ref<FacebookMobileEnvironmentMediator> phoneMediator = make<FacebookMobileEnvironmentMediator>(
        "app", ApplicationProperties::getSkinProperty("facebook.openGraphPrototypes"), context);
    IEnvironmentMediator& mediator = *phoneMediator;
    FacebookSyncController* sync = phoneMediator->syncController();
    std::vector<std::string> outcomes;
    std::vector<SocialAnswer> answers;
};

TEST_F(Social, ASynchronisationBringsTheFriendsAndKeepsTokensToItself) {
    const LogCapture log;
    sandbox->neighbours.growTo(120, true);
    ASSERT_EQ(synchronize(), "success");
    EXPECT_TRUE(sync->isSynchronized());
    EXPECT_EQ(received({"/player/getIDs/"}), 3);
    EXPECT_EQ(game.world->getUserById(Neighbours::PLAYER_ID), game.god);
    EXPECT_EQ(game.god->appFriendsIDs().size(), 120);
    EXPECT_THAT(game.god->nonAppFriendsIDs(), ElementsAre("1009", "1010", "1011", "1012"));

    UserData* hazel = game.world->getUserById("1003");
    EXPECT_EQ(hazel->name(), "Hazel Hedgehog");
    EXPECT_EQ(hazel->levels()->last(), hazel->levels()->getLevelByIdent("9"));
    EXPECT_EQ(hazel->icon(), sandbox->server.address() + "/social/picture/1003?width=128&height=128");

    // One friend who plays and one who does not, so the gifts must be matched against both lists:
    // 120 + 4 friends less these two leaves 122.
    context->server->sendGift("1", "1003,1009");
    settle();
    ASSERT_EQ(synchronize(), "success");
    // The login is asked for once and serves both synchronisations.
    EXPECT_EQ(questions, 1);
    // The same object, not merely an equal one: a repeated merge updates a known friend in place,
    // so pointers to it stay good.
    EXPECT_EQ(game.world->getUserById("1003"), hazel);
    EXPECT_EQ(game.god->nonGiftedFriendsIDs().size(), 124 - 2);

    const std::string written = everythingWritten(log);
    // Shows that the social state really is in the text searched, without which finding no token
    // would prove nothing.
    ASSERT_TRUE(contains(written, "loggedIn"));
    EXPECT_FALSE(contains(written, ApplicationProperties::LOCAL_TOKEN));
    EXPECT_FALSE(contains(written, sandbox->social.accessToken()));
}

TEST_F(Social, TheSandboxsCrowdStandsMostlyNearTheStartWithRecordsAsLargeAsAPlayers) {
    ASSERT_EQ(synchronize(), "success");
    UserLevelCollection& hazel = *game.world->getUserById("1003")->levels();
    ASSERT_NE(hazel.findHeld("8"), nullptr);
    EXPECT_TRUE(hazel.findHeld("8")->isPassed());
    // The sandbox sends a whole saved state, of which the game keeps only what it shows of a friend.
    FriendRecords records(files.package());
    const Neighbour neighbour = *sandbox->neighbours.find("1003");
    const Value sent = *parseJson(records.textOf(neighbour, 0));
    // The record sent holds coins, yet the friend in the game has none, so the merge must have
    // left them out.
    EXPECT_EQ(sent["coin"], Value(100)) << "a whole saved state";
    EXPECT_EQ(sent["levels"], records.recordOf(neighbour)["levels"]);
    EXPECT_EQ(game.world->getUserById("1003")->getMoneyDataByType("coin")->value(), 0);

    sandbox->neighbours.growTo(4000, true);
    std::vector<int> levels;
    for (const Neighbour& neighbour : sandbox->neighbours.all(true)) {
        levels.push_back(neighbour.level);
    }
    const auto within = [&](int low, int high) {
        return std::ranges::count_if(levels, [&](int level) { return level >= low && level <= high; });
    };
    EXPECT_EQ(within(1, 240), 4000);
    EXPECT_GT(within(1, 40), 2000) << "most are near the start";
    EXPECT_GT(within(200, 240), 40) << "and a few at the end";
    // The 4000 friends who play and the four who do not, 1009 to 1012, take the ids from 1001 to
    // 5004, so the last one is at index 3999.
    EXPECT_EQ(sandbox->neighbours.find("5004")->level, levels.at(3999));
    EXPECT_EQ(sandbox->neighbours.find("5005"), std::nullopt);
    // An id must match as a whole; a number with something after it finds nobody.
    EXPECT_EQ(sandbox->neighbours.find("1003x"), std::nullopt);
}

TEST_F(Social, TwoDevicesEndWithTheBestOfEachLevel) {
    // Each device is better at something: this one has more stars on level 1 and has passed level
    // 2, the other has more points on level 1. The merge takes points and stars separately, giving
    // 950 points with 3 stars, and level 3 becomes the last one open.
    game.level(1)->writePass(900, 3);
    game.level(2)->writePass(100, 1);
    ASSERT_EQ(synchronize(), "success");

    const TestWorld other = TestWorld::packaged();
    other.level(1)->writePass(950, 2);
    // The same connection now uploads another world, as a second device of the same player would.
    context->world = other.world;
    ASSERT_EQ(synchronize(), "success");
    EXPECT_EQ(other.level(1)->points(), 950);
    EXPECT_EQ(other.level(1)->starsNum(), 3);
    EXPECT_EQ(other.god->levels()->last(), other.level(3));
}

TEST_F(Social, EveryFailureHasItsCodeAndOnlyARefusedLoginEndsTheConnection) {
    sandbox->journal.inject(Fault::fail, {"/player/sync/"}, 1);
    EXPECT_EQ(synchronize(), Sync::SERVER_CALL_FACEBOOK_SYNC_FAIL);
    EXPECT_FALSE(sync->isSynchronized()) << "a failed first attempt connects nobody";

    // The first case must succeed, since the loop expects the player to be connected from then on,
    // whatever fails later. The login at the server is tried ten times: nine failures still end in
    // success and the tenth ends the attempt. Every count is used up within its own case, so no
    // fault is left over for the next.
    const std::tuple<Fault, const char*, int, std::string_view> cases[]{
        {Fault::fail, "/fb/auth/", 9, "success"},
        {Fault::fail, "/fb/auth/", 10, Sync::SERVER_AUTH_FAIL},
        {Fault::rubbish, "/fb/auth/", 1, Sync::SERVER_INVALID_JSON},
        {Fault::fail, "/player/getIDs/", 1, "success"},
        {Fault::fail, "/player/sync/", 1, Sync::SERVER_CALL_FACEBOOK_SYNC_FAIL},
        {Fault::rubbish, "/player/sync/", 1, Sync::SERVER_CALL_FACEBOOK_SYNC_FAIL},
        {Fault::fail, "giftsSent", 1, "success"},
        {Fault::fail, "/me/friends", 1, Sync::NET_REACH_REQUEST_FAIL},
        {Fault::rubbish, "GET /me ", 1, Sync::DATA_PARSE_ERROR},
    };
    for (const auto& [fault, call, times, outcome] : cases) {
        sandbox->journal.inject(fault, {call}, times);
        EXPECT_EQ(synchronize(), outcome) << call;
        EXPECT_TRUE(sync->isSynchronized()) << call;
    }

    // What is on the disk while an attempt waits is what a kill leaves for the next start.
    sandbox->journal.inject(Fault::stall, {"/player/sync/"}, 1);
    sync->synchronize();
    settle();
    ASSERT_TRUE(sync->isSynchronizing());
    EXPECT_TRUE(sync->isSynchronized());
    context->online = false;
    // Ends the stalled attempt, so that the next call starts one of its own and meets the missing
    // network.
    stage.time().pass(Deadline::OUTSIDE_WORLD);
    EXPECT_EQ(synchronize(), Sync::WIFI_NOT_AVAILABLE);
    EXPECT_TRUE(sync->isSynchronized());

    // The network has logged the player out, and they decline its login.
    context->online = true;
    // The sandbox keeps its login in this file. It has to go before the restart, so that the new
    // sandbox starts logged out and must ask again.
    std::filesystem::remove(storage.path() / "sandbox" / "social.json");
    restartSandbox();
    confirms = false;
    EXPECT_EQ(synchronize(), Sync::NET_REACH_AUTHORIZATION_FAIL);
    EXPECT_FALSE(sync->isSynchronized());
}

TEST_F(Social, ASynchronisationNeedsALoginANetworkAPlayerAndTheExtension) {
    // Each obstacle stays in place while the next is added, so the codes also show the order of
    // the checks: the extension first, then the player, the network and last the login.
    confirms = false;
    EXPECT_EQ(synchronize(), Sync::NET_REACH_AUTHORIZATION_FAIL);
    context->online = false;
    EXPECT_EQ(synchronize(), Sync::WIFI_NOT_AVAILABLE);
    context->world = nullptr;
    EXPECT_EQ(synchronize(), Sync::GOD_NOT_EXISTS);
    sandbox.reset();
    EXPECT_EQ(synchronize(), Sync::NET_REACH_NOT_SUPPORTED);
}

TEST_F(Social, AStallEndsAfterThirtySeconds) {
    ASSERT_EQ(synchronize(), "success");
    sandbox->journal.inject(Fault::stall, {"/me/invitable_friends"});
    EXPECT_EQ(synchronize(), "");
    // A call during an attempt must not start the clock anew. One second has passed in
    // `synchronize`, so 1,000 + 28,999 leaves the attempt one millisecond short of its thirty
    // seconds.
    sync->synchronize();
    stage.time().pass(28'999);
    EXPECT_THAT(outcomes, IsEmpty());
    stage.time().pass(1);
    EXPECT_THAT(outcomes, ElementsAre(Sync::TIMEOUT));
}

TEST_F(Social, ACrowdIsMergedInPartsAndTheSynchronisationEndsAfterTheLast) {
    sandbox->neighbours.growTo(120, true);
    ASSERT_EQ(synchronize(), "success");
    EXPECT_EQ(std::tuple(context->merges, context->parts), std::tuple(1, 3)) << "124 friends, 50 at a time";
    EXPECT_EQ(game.god->appFriendsIDs().size(), 120);

    // Forgets the friends, so the second merge has to add all of them again. It takes three more
    // parts, 3 + 3 = 6; going on from where the first one stopped would take fewer.
    game.god->readExternal(json(R"({"appFriends": []})"));
    ASSERT_EQ(synchronize(), "success");
    EXPECT_EQ(std::tuple(context->merges, context->parts), std::tuple(2, 6)) << "each merge from its start";
    EXPECT_EQ(game.god->appFriendsIDs().size(), 120);
}

TEST_F(Social, AMergeUnderWayIsNotCutShortByTheTimeOut) {
    // Everything has come, and the crowd is being read over several frames when the time-out is due:
    // ending there would leave the world half merged and throw away what was fetched.
    sandbox->neighbours.growTo(120, true);
    sync->synchronize();
    ASSERT_TRUE(stage.runUntil([this] { return context->parts > 0; }));
    // Makes sure the merge is still under way when the time runs out; otherwise the test would
    // pass without testing anything.
    ASSERT_LT(context->parts, 3);
    stage.time().pass(Deadline::OUTSIDE_WORLD);
    settle();
    EXPECT_THAT(outcomes, ElementsAre("success"));
    EXPECT_EQ(context->parts, 3);
    EXPECT_EQ(game.god->appFriendsIDs().size(), 120);
}

TEST_F(Social, APlayerWhoTakesTheirTimeInTheNetworksWindowsIsNotCutShort) {
    // Five minutes, ten times the limit for a call that nobody is looking at.
    constexpr Milliseconds A_WHILE = 5 * 60'000;
    // Nothing hands this object to the mediator: while it exists, the calls go through it.
    UnhurriedSocial player(sandbox->social);
    sync->synchronize();
    settle();
    stage.time().pass(A_WHILE);
    EXPECT_THAT(outcomes, IsEmpty());
    player.finish();
    settle();
    EXPECT_THAT(outcomes, ElementsAre("success"));

    mediator.showInviteBox("", "", "1", {}, {}, noteAnswer());
    mediator.wallPost("", "", "", "", "", {}, noteAnswer());
    // The two windows open one after the other. Each round releases one answer, and the second
    // request must not be timed while it waits in the queue or while its own window is open.
    // Settling first lets the network's answer arrive, so that `finish` has something to release.
    for (std::size_t answered = 0; answered < 2; ++answered) {
        settle();
        stage.time().pass(A_WHILE);
        EXPECT_EQ(answers.size(), answered);
        player.finish();
        settle();
        ASSERT_EQ(answers.size(), answered + 1);
        EXPECT_TRUE(answers[answered].ok()) << answered;
    }
    EXPECT_THAT(answers[0].to, ElementsAre("1"));
}

TEST_F(Social, APostThatNeverComesBackEndsAfterThirtySeconds) {
    constexpr Milliseconds LIMIT = Deadline::OUTSIDE_WORLD;
    ASSERT_EQ(synchronize(), "success");
    sandbox->journal.inject(Fault::stall, {"social POST /me/feed", "first"}, 1);
    mediator.setStatus("first", noteAnswer());
    // Waits behind the post, and so goes out only when the time-out has cleared the way.
    mediator.showInviteBox("", "", "2", {}, {}, noteAnswer());
    stage.time().pass(LIMIT - 1);
    EXPECT_THAT(answers, IsEmpty());
    stage.time().pass(1);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_FALSE(answers[0].ok());
    settle();
    ASSERT_EQ(answers.size(), 2);
    EXPECT_THAT(answers[1].to, ElementsAre("2"));
    EXPECT_EQ(phoneMediator->queueLength(), 0);
}

TEST_F(Social, APostAnsweredAfterItsDeadlineEndsNothingElse) {
    ASSERT_EQ(synchronize(), "success");
    UnhurriedSocial network(sandbox->social, true);
    mediator.setStatus("late", noteAnswer());
    mediator.showInviteBox("", "", "2", {}, {}, noteAnswer());
    stage.time().pass(Deadline::OUTSIDE_WORLD);
    // The post has failed by now. This lets the invite go out and its answer be held behind the
    // post's late one.
    settle();
    ASSERT_EQ(answers.size(), 1);
    EXPECT_FALSE(answers[0].ok());

    // The post's answer comes first, while the invite's window is open.
    network.finish();
    settle();
    ASSERT_EQ(answers.size(), 2);
    // Had the late answer been taken for the current request's, the invite would have ended with
    // the post's answer and without its recipient.
    EXPECT_THAT(answers[1].to, ElementsAre("2"));
    EXPECT_EQ(phoneMediator->queueLength(), 0);
}

TEST_F(Social, AnAnswerToAnEarlierAttemptChangesNothing) {
    ASSERT_EQ(synchronize(), "success");
    // The upload fails first; the failure of the profile is still on its way when the next begins.
    sandbox->journal.inject(Fault::fail, {"/player/sync/"}, 1);
    sandbox->journal.inject(Fault::fail, {"GET /me "}, 1);
    sync->synchronize();
    // Stops just before the profile's failure is due. By then the failed upload must have ended
    // the attempt, which the next line checks, and the old failure then arrives during the new
    // attempt.
    stage.time().pass(StandIn::LATENCY - 10);
    ASSERT_FALSE(sync->isSynchronizing());
    EXPECT_EQ(synchronize(), "success");
}

TEST_F(Social, TheServerChecksTokensAndTheFriendsAnswerByMail) {
    ASSERT_EQ(synchronize(), "success");
    ASSERT_EQ(synchronize(), "success");
    ASSERT_EQ(mailbox().size(), 3);
    EXPECT_EQ(mailbox()[0], json(R"({"mid": "1", "messid": "100", "from": "0", "cash": 5})"));

    // Empties the mailbox, so that what is found next can only be the answer to the request. Of
    // the two friends asked, 1002 plays and answers, while 1009 does not play and sends nothing.
    context->server->takeGiftsById({"1", "2", "3"});
    context->server->sendRequest("4", "1002,1009");
    settle();
    EXPECT_EQ(mailbox(), json(R"([{"mid": "4", "from": "1002", "unlockKey": true}])"));

    ApplicationProperties::LOCAL_TOKEN = "stolen";
    EXPECT_TRUE(mailbox().isAbsent());
}

TEST_F(Social, RequestsWaitForTheirTurn) {
    Idents many;
    for (int id = 0; id < 120; ++id) {
        many.push_back(std::to_string(id));
    }
    // Of the 120 recipients 50 are kept. An object without an action is dropped, as the empty
    // fields in the journal show.
    mediator.showInviteBox("", "", join(many, ","), {}, {.object_id = "ignored"}, noteAnswer());
    // Adds a request from within another's answer, so the queue must cope with growing while it is
    // being worked through.
    mediator.getFriends({this, [this] { mediator.showInviteBox("", "", "7,3", {}, {"send", "life"}, noteAnswer()); }});
    mediator.saveScore(5, noteAnswer());
    mediator.zovozWallPost("", "", "", "", "", noteAnswer());
    mediator.postOpenGraph("post_complete_level", false, noteAnswer());
    EXPECT_EQ(phoneMediator->queueLength(), 4);
    // Only the first request has reached the network; the others wait for its answer.
    EXPECT_EQ(received({"social"}), 1);

    settle();
    // Both are the invites' answers: the score and the two posts that follow it call nothing back
    // here.
    ASSERT_EQ(answers.size(), 2);
    EXPECT_EQ(std::set(answers[0].to.begin(), answers[0].to.end()).size(), 50);
    EXPECT_THAT(answers[1].to, ElementsAre("7", "3"));
    EXPECT_EQ(received({"action= object= count=50"}), 1);
    EXPECT_EQ(received({"action=send object=life"}), 1);
    EXPECT_EQ(phoneMediator->queueLength(), 0);
}

TEST_F(Social, AnExplicitPostSynchronisesFirstAndEscapesItsValues) {
    // The title tries to break out of its place in the address. The %20 already escaped is kept,
    // while the other special characters are escaped, so & cannot begin a second image parameter
    // and {1} stays plain text.
    mediator.postOpenGraph("post_beat_friend", true, noteAnswer(), {"A%20&image={1}#", "b", "c"});
    settle();
    ASSERT_EQ(answers.size(), 1);
    EXPECT_NE(answers[0].id, "");
    EXPECT_EQ(received({"POST me/vavarurira:beat", R"("fb:explicitly_shared":true)",
                        "?title=A%20%26image%3D%7B1%7D%23&image=b&description=c"}),
              1);

    // A later synchronisation does not repeat the request that happens to be current.
    sandbox->journal.inject(Fault::stall, {"social request"});
    mediator.showInviteBox("", "", "1");
    ASSERT_EQ(synchronize(), "success");
    EXPECT_EQ(received({"social request"}), 1);
}

TEST_F(Social, ARequestThatCannotBeCarriedOutEndsWithAnError) {
    confirms = false;
    mediator.postOpenGraph("post_beat_friend", true, noteAnswer());
    // This post has no prototype either, but the synchronisation comes first, so the refused login
    // is the error reported.
    mediator.postOpenGraph("post_quest", true, noteAnswer());
    sandbox->journal.inject(Fault::rubbish, {"social share"});
    mediator.wallPost("", "", "", "", "", "", noteAnswer());
    settle();
    sandbox.reset();
    // No time passes after this call, so without the extension the answer must come during the
    // call itself.
    mediator.showInviteBox("", "", "1", {}, {}, noteAnswer());

    ASSERT_EQ(answers.size(), 4);
    EXPECT_EQ(answers[0].error, Sync::NET_REACH_AUTHORIZATION_FAIL);
    EXPECT_EQ(answers[1].error, Sync::NET_REACH_AUTHORIZATION_FAIL);
    EXPECT_FALSE(answers[2].ok());
    EXPECT_FALSE(answers[3].ok());
    EXPECT_FALSE(phoneMediator->INTERNAL_FORCE_REQUEST());
}

TEST_F(Social, AnExplicitPostWithoutAPrototypeSynchronisesAndThenFails) {
    mediator.postOpenGraph("post_quest", true, noteAnswer(), {"a"});
    // Waits behind the failing post and still succeeds, so one failure does not block the queue.
    mediator.getFriends(noteAnswer());
    settle();
    EXPECT_THAT(outcomes, ElementsAre("success"));
    ASSERT_EQ(answers.size(), 2);
    EXPECT_EQ(answers[0].error, "Open Graph Prototype not found: post_quest");
    EXPECT_TRUE(answers[1].ok());

    // Once synchronised, it fails at once, and so does an implicit one.
    mediator.postOpenGraph("post_new_amulet", false, noteAnswer());
    // Checked before any time passes: the failure comes during the call.
    EXPECT_EQ(answers.size(), 3);
    EXPECT_EQ(answers[2].error, "Open Graph Prototype not found: post_new_amulet");
    settle();
    EXPECT_THAT(outcomes, ElementsAre("success"));
    EXPECT_EQ(received({"social POST"}), 0);
    EXPECT_FALSE(phoneMediator->INTERNAL_FORCE_REQUEST());
    EXPECT_EQ(phoneMediator->queueLength(), 0);
}

// Writes each call down as a word, so that comparing the whole text checks both the order of the
// calls and that none is missing or repeated.
class Screens final : public IFacebookSyncScreens {
public:
    [[nodiscard]] bool isLevelOpen() const override { return inLevel; }
    void releaseMap() override { steps += "release "; }
    void showMap() override { steps += "map "; }
    void showConnecting() override { steps += "connecting "; }
    void showOutcome(bool success) override { steps += success ? "connected " : "sorry "; }
    void checkMail() override { steps += "mail "; }

    std::string steps;
    bool inLevel = false;
};

TEST_F(Social, TheManagerShowsOnlyVisibleSynchronisationsAndSparesAnOpenLevel) {
    const auto screens = make<Screens>();
    FacebookSyncManager& manager = FacebookSyncManager::instance();
    manager.init(sync, screens);
    // Broadcasts go into the same text as the screens' calls, in capitals, which shows how the two
    // interleave.
    const auto note = [&](const char* step) { return Callback<>(this, [=] { screens->steps += step; }); };
    manager.BROADCASTER_ON_SYNC_INIT.add(note("INIT "));
    manager.BROADCASTER_ON_SYNC_START.add(note("START "));
    manager.BROADCASTER_ON_SYNC_END_SUCCESS.add(note("SUCCESS "));
    manager.BROADCASTER_ON_SYNC_END_FAIL.add(note("FAIL "));
    manager.BROADCASTER_ON_SYNC_END.add(note("END"));
    // Takes the text and leaves it empty, so each expectation covers only what happened since the
    // last.
    const auto steps = [&] {
        settle();
        return std::exchange(screens->steps, {});
    };

    confirms = false;
    EXPECT_TRUE(manager.synchronize());
    // Refused because the first is still running; it must add nothing to the steps below.
    EXPECT_FALSE(manager.synchronize(true));
    EXPECT_EQ(steps(), "INIT release connecting START map FAIL sorry mail END");

    confirms = true;
    // Starts a synchronisation without the manager, which then shows no windows and announces no
    // beginning, but still checks the mail and announces the end.
    mediator.postOpenGraph("post_beat_friend", true);
    EXPECT_EQ(steps(), "mail END");
    // With `true` it runs unseen: no screen changes and no success is announced, only the
    // beginning, the start and the end.
    manager.synchronize(true);
    EXPECT_EQ(steps(), "INIT START mail END");

    // With a level open the map is neither released nor shown again, while the messages about the
    // connection still appear.
    screens->inLevel = true;
    manager.synchronize();
    EXPECT_EQ(steps(), "INIT connecting START SUCCESS connected mail END");
}

} // namespace
} // namespace vavar
