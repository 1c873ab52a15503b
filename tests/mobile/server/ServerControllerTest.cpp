/*
 * Runs the client against a local test server and checks both directions: the method, path and
 * fields of what it sends, and the event or callback that it makes of the answer. Bench ties the
 * parts together, pointing the static settings at its server and collecting each completed request
 * as a pair of ident and data. Sending only queues a request; finishRequests has to run before the
 * server's list or the collected answers mean anything. The friends' tests go furthest, covering
 * batches, surplus records and limits on memory.
 */
#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/data/OutsideRecords.h"
#include "mobile/ServerControllerMobile.h"
#include "runtime/base/Json.h"
#include "runtime/base/Log.h"
#include "runtime/base/Strings.h"
#include "support/io/TestDevice.h"
#include "support/io/TestServer.h"

namespace vavar {

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using Client = ServerControllerMobile;

// Part of most of the paths expected below, and the text that must not turn up in the log.
constexpr const char* TOKEN = "s3cret";
// The virtual clock stands still until a test moves it, so this is the "anticache" field of each
// request and the end of the quest idents. Has to be defined above REQUESTS, whose initialisers
// use it.
const std::string NOW = std::to_string(VirtualClock::DEFAULT_START);

struct Bench : TestDevice, Owner {
    // The settings are static, so each new bench sets them again. This undoes what an earlier test
    // did to the token or the address.
    Bench() {
        ApplicationProperties::BASE_SERVER_URL = server.url();
        ApplicationProperties::LOCAL_TOKEN = TOKEN;
        listen();
    }

    using Answer = std::pair<std::string, Value>;

    // Has to be called again when a test puts another client in place, because the listener
    // belongs to the client it was added to.
    void listen() {
        client->addEventListener(ServerControllerEvent::REQUEST_COMPLETE, {this, &Bench::hear});
    }

    /// Keeps the answer as handed over, and as it reads: a friend's record comes packed.
    void hear(ServerControllerEvent& event) {
        // Kept untouched, so that a test can measure what a record takes while it is still packed.
        handedOver.push_back(event.data());
        Value read = event.data();
        if (read.isArray()) {
            for (Value& item : read.editItems()) {
                // An item that is not a packed record stays as it is, so the same handler serves
                // gifts and other lists.
                item = FRIEND_RECORDS.unpacked(item).value_or(item);
            }
        }
        heard.emplace_back(event.ident(), std::move(read));
    }

    // Declared before the client and so destroyed after it: the client never outlives the server
    // it talks to.
    TestServer server;
    Ref<Client> client = make<Client>();
    std::vector<Answer> heard;
    std::vector<Value> handedOver;
};

struct ServerClient : testing::Test, Bench {};

// One call of the client and what has to come of it. `ident` is both the value returned by the
// call and the name under which the answer is announced. `body` leaves out the "anticache" field,
// which the test adds.
struct RequestCase {
    std::function<std::string(Client&)> send;
    std::string ident;
    std::string methodAndPath;
    FormFields body;
    // Whether an empty but valid answer, and whether a failure, is announced as an event. A
    // synchronisation has neither, since it answers through callbacks.
    bool announcesSuccess = false;
    bool announcesFailure = true;
};

const RequestCase REQUESTS[] = {
    {[](Client& c) { return c.sendRequest("4", "a,b"); },
     "sendRequest",
     "POST /player/sendRequest/s3cret",
     {{"msg", "4"}, {"to", R"(["a","b"])"}}},
    {[](Client& c) {
         // The "&" would end the form field early if it were sent unescaped. The server has to
         // read it back as part of "addData".
         return c.sendRequest("5", "a", Value::object({{"x", "&"}}), true);
     },
     "sendRequest",
     "POST /player/sendRequest/s3cret",
     {{"msg", "5"}, {"to", R"(["a"])"}, {"addData", R"({"x":"&"})"}, {"readOnly", "true"}}},
    {[](Client& c) { return c.sendGift("1", "a"); },
     "sendGift",
     "POST /player/sendGift/s3cret",
     {{"msg", "1"}, {"to", R"(["a"])"}}},
    {[](Client& c) { return c.askRewardForUnlock("booster", "12"); },
     "rewardUnlock",
     "GET /player/rewardUnlock/booster_12/s3cret",
     {},
     false,
     false},
    {&Client::checkGifts, "checkGifts", "GET /mail/list/3/s3cret", {}, true},
    {&Client::getGiftsFriends, "getGiftsFriends", "GET /player/get/giftsSent/s3cret", {}, true},
    {[](Client& c) {
         return c.takeGiftsById({"7", "8"});
     },
     "takeGiftsById",
     "GET /mail/get/s3cret/7/8",
     {},
     true},
    {[](Client& c) {
         return c.facebookSync(Value::object({{"lives", 5}}));
     },
     "sync_0",
     "POST /player/sync/s3cret",
     {{"data", R"({"lives":5})"}, {"id", ""}},
     false,
     false},
    {&Client::questCheckUser, "questCheckUser" + NOW, "GET /quester/checkuser/s3cret"},
    {&Client::questGetAvailable, "questGetAvailable" + NOW, "GET /quester/getuserquests/s3cret"},
    {[](Client& c) {
         return c.questGetInfos({3, 4});
     },
     "questGetInfos" + NOW, "GET /quester/getquest/s3cret/3/4"},
    {[](Client& c) { return c.questComplete(7); }, "questComplete" + NOW, "GET /quester/completeQuest/s3cret/7"},
    {[](Client& c) {
         // Each entry becomes a numbered field holding JSON. The first one names no area and is
         // sent with 0.
         return c.questTrack({{10, 13, 1, 1}, {2, 0, 9, 2, 1}});
     },
     "questTrack" + NOW,
     "POST /quester/batchprogress/s3cret",
     {{"0", R"({"itemType":10,"itemId":13,"count":1,"mode":1,"area":0})"},
      {"1", R"({"itemType":2,"itemId":0,"count":9,"mode":2,"area":1})"}}},
};

TEST(ServerRequests, EachHasItsMethodPathAndFields) {
    for (const RequestCase& request : REQUESTS) {
        SCOPED_TRACE(request.methodAndPath);
        // A bench for each case, so that exactly one request is expected and no answer of another
        // case can be mistaken for this one.
        Bench bench;
        bench.server.answer("/", "[]");
        EXPECT_EQ(request.send(*bench.client), request.ident);
        bench.finishRequests();

        ASSERT_EQ(bench.server.requests().size(), 1U);
        const TestServer::Request seen = bench.server.requests().front();
        FormFields fields = request.body;
        fields.push_back({"anticache", NOW});
        EXPECT_EQ(seen.method + " " + seen.path, request.methodAndPath);
        EXPECT_THAT(seen.fields, testing::UnorderedElementsAreArray(fields));
        // The flag serves as the length of the vector: false expects no answer at all, true
        // expects one.
        EXPECT_EQ(bench.heard, std::vector(request.announcesSuccess, Bench::Answer(request.ident, Value::array())));
    }
}

TEST(ServerRequests, AFailureIsAnnouncedWithoutDataAndKeepsTheTokenOutOfTheLog) {
    // Spans the whole loop, so the last check covers the log of every request, both refused and
    // not connected.
    const LogCapture log;
    for (const RequestCase& request : REQUESTS) {
        for (const bool reachable : {true, false}) {
            Bench bench;
            bench.server.answer("/", "[]", 500);
            if (!reachable) {
                // Nothing listens at this port, so the connection itself fails. Otherwise the
                // server answers with status 500; the two have to look alike to the listener.
                ApplicationProperties::BASE_SERVER_URL = "http://127.0.0.1:1";
            }
            request.send(*bench.client);
            bench.finishRequests();
            EXPECT_EQ(bench.heard, std::vector(request.announcesFailure, Bench::Answer(request.ident, {})))
                << request.ident;
        }
    }
    EXPECT_FALSE(log.contains(TOKEN));
}

TEST_F(ServerClient, DropsAnswersThatSayNothingOrReportAnErrorAndCountsSuchATakeAsFailed) {
    const char* bodies[] = {"", "<html>", "0", "null", R"({"error": null})"};
    for (const char* body : bodies) {
        server.answer("/", body);
        client->checkGifts();
        finishRequests();
    }
    // The game asks for its mail again and again, so an answer without content is simply dropped.
    EXPECT_THAT(heard, IsEmpty());
    for (const char* body : bodies) {
        server.answer("/", body);
        client->takeGiftsById({"7"});
        finishRequests();
    }
    // Taking a letter is different: the caller waits to learn whether it worked, so an unreadable
    // answer is announced as a failure, without data.
    EXPECT_THAT(heard, Each(Answer("takeGiftsById", {})));
    EXPECT_EQ(heard.size(), std::size(bodies));
}

TEST_F(ServerClient, HandsOverAnAnswerAsRead) {
    // A bare JSON string is handed over as its text, quotes included, and a byte that is not UTF-8
    // becomes U+FFFD. The last literal is split after the escape because the "e" of "end" would be
    // read as one more hexadecimal digit.
    const std::pair<std::string, Value> ANSWERS[] = {
        {R"([{"from": "1"}])", Value(ValueArray{Value::object({{"from", "1"}})})},
        {R"("a text")", R"("a text")"},
        {"[\"bad\xff"
         "end\"]",
         listOf(Idents{"bad\uFFFDend"})},
    };
    for (const auto& [body, read] : ANSWERS) {
        heard.clear();
        server.answer("/", body);
        client->checkGifts();
        finishRequests();
        EXPECT_THAT(heard, ElementsAre(Answer("checkGifts", read))) << body;
    }
}

TEST_F(ServerClient, WithoutATokenMailIsAnsweredOnTheDevice) {
    // Without a token there is no account to ask for. Of the calls below, only the one for quests
    // still reaches the server, with "null" in place of the token.
    ApplicationProperties::LOCAL_TOKEN.clear();
    server.answer("/", "[]");
    client->checkGifts();
    client->getGiftsFriends();
    client->sendGift("1", "a");
    client->sendRequest("1", "a");
    client->takeGiftsById({"7"});
    client->questCheckUser();
    bool uploadFailed = false;
    client->facebookSync(Value::object(), {}, {this, [&] { uploadFailed = true; }});
    // The answers made on the device wait for the next frame as well, so a caller has its ident
    // before the event comes.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(uploadFailed);

    time.runFrames(1);
    finishRequests();
    EXPECT_TRUE(uploadFailed);
    // Only the two questions about mail are answered. The gift, the request and the take pass
    // without an event.
    EXPECT_THAT(heard, ElementsAre(Answer("checkGifts", Value::object()), Answer("getGiftsFriends", {})));
    EXPECT_THAT(server.requests(), ElementsAre(testing::Field(&TestServer::Request::path, "/quester/checkuser/null")));
}

TEST_F(ServerClient, IdsAndTokensCannotChangeThePath) {
    ApplicationProperties::LOCAL_TOKEN = "a?b#c d";
    client->takeGiftsById({"..", "../../admin"});
    finishRequests();
    // This is the path after the server has undone the escapes. The "?" and "#" arrive as part of
    // the token instead of starting a query, and the dots arrive as ids instead of being resolved
    // on the way.
    EXPECT_EQ(server.requests().at(0).path, "/mail/get/a?b#c d/../../../admin");
}

TEST_F(ServerClient, SynchronisationAnswersThroughItsCallbacks) {
    std::vector<std::string> outcomes;
    // An empty body counts as an empty object, and one that is not JSON reaches the success
    // callback as an absent value. Only a failed request calls the other callback.
    for (const auto& [body, status] : {std::pair(R"({"id": 9})", 200), {"", 200}, {"<html>", 200}, {"{}", 503}}) {
        server.answer("/", body, status);
        client->facebookSync(
            Value::object(),
            {this, [&](const Value& answer) { outcomes.push_back(answer.isAbsent() ? "absent" : toJson(answer)); }},
            {this, [&] { outcomes.emplace_back("failed"); }});
        finishRequests();
    }
    EXPECT_THAT(outcomes, ElementsAre(R"({"id":9})", "{}", "absent", "failed"));
}

/// The records of these ids, as the server keeps them.
Value recordsOf(const Idents& ids) {
    ValueArray records;
    for (const std::string& id : ids) {
        records.push_back(Value::object({{"id", id}}));
    }
    return Value(std::move(records));
}

// Idents from `first` upwards: numbered(3, 5) gives "5", "6" and "7".
Idents numbered(int count, int first = 0) {
    Idents ids;
    for (int id = first; id < first + count; ++id) {
        ids.push_back(std::to_string(id));
    }
    return ids;
}

/// Answers each batch with the records of the ids that it asks for.
void answerHonestly(TestServer& server) {
    server.handle("/player/getIDs/", [](const TestServer::Request& request) {
        // The path starts with a slash, so the first part is empty and the ids begin at the
        // fourth: "", "player", "getIDs", "100".
        const auto steps = split(request.path, "/");
        return TestServer::Answer{toJson(recordsOf(Idents(steps.begin() + 3, steps.end())))};
    });
}

TEST_F(ServerClient, LoadsFriendsInBatchesAndEndsEachLoadWithOneEvent) {
    answerHonestly(server);
    const Idents ids = numbered(120);
    // An empty list has nothing to wait for: no ident, no request and no event.
    EXPECT_EQ(client->loadFriendsInfo({}), "");
    const std::string ident = client->loadFriendsInfo(ids);
    finishRequests();
    EXPECT_THAT(heard, ElementsAre(Answer(ident, recordsOf(ids))));
    // 120 ids go out as 50, 50 and 20, which is why the third request starts at 100. The listener
    // still gets one event, with the records in the order asked for.
    ASSERT_EQ(server.requests().size(), 3U);
    EXPECT_THAT(server.requests()[2].path, testing::StartsWith("/player/getIDs/100/101/"));
    EXPECT_EQ(server.requests()[2].method, "GET");
    EXPECT_THAT(server.requests()[2].fields, IsEmpty());

    for (const auto& [body, status] : {std::pair("<html>", 200), {"[]", 500}}) {
        heard.clear();
        server.answer("/player/getIDs/", body, status);
        EXPECT_EQ(client->loadFriendsInfo(ids), ident);
        finishRequests();
        EXPECT_THAT(heard, ElementsAre(Answer(ident, {})));
    }
    // Three requests of the first load and one for each failed load: after a batch has failed, the
    // rest are not asked for, since the load as a whole is announced without data.
    EXPECT_EQ(server.requests().size(), 5U);
}

TEST_F(ServerClient, ARequestBuiltFromAListAsksInBatchesThatFitAndOneRefusedHoldsUpNoOther) {
    // Gives the length of the whole URL. The query counts only if the request has fields, and the
    // one field it can have here is "anticache".
    const auto urlLength = [this](const TestServer::Request& request) {
        return server.url(request.path).size() + request.fields.size() * std::string("?anticache=").size() +
               (request.fields.empty() ? 0 : NOW.size());
    };
    // Collects the ids of the given requests in order. `steps` is the number of path parts before
    // the first id, the empty one included: 4 for letters, where the token takes a part, and 3 for
    // friends.
    const auto idsAfter = [](const std::vector<TestServer::Request>& requests, std::size_t steps) {
        Idents ids;
        for (const TestServer::Request& request : requests) {
            const auto parts = split(request.path, "/");
            ids.insert(ids.end(), parts.begin() + static_cast<std::ptrdiff_t>(steps), parts.end());
        }
        return ids;
    };

    // 5,000 letters whose ids are as long as a 64-bit number's; the server refuses one batch.
    Idents letters;
    for (int letter = 0; letter < 5000; ++letter) {
        letters.push_back(std::to_string(9'000'000'000'000'000'000ULL + letter));
    }
    // Status 414 refuses the one batch that holds this letter. The others get an empty list, so
    // the test can tell a batch that failed from those that did not.
    server.handle("/mail/get/", [refused = letters[2500]](const TestServer::Request& request) {
        return contains(request.path, refused) ? TestServer::Answer{"", 414} : TestServer::Answer{"[]"};
    });
    EXPECT_EQ(client->takeGiftsById(letters), "takeGiftsById");
    finishRequests();
    const auto takes = server.requests();
    ASSERT_GT(takes.size(), 1U);
    for (const TestServer::Request& take : takes) {
        EXPECT_LE(urlLength(take), Client::MOST_URL_BYTES);
    }
    Idents asked = idsAfter(takes, 4);
    // The ids are equally long, so sorting them as text restores their numerical order, whatever
    // order the batches arrived in. The comparison then shows that none was lost or asked for
    // twice.
    std::ranges::sort(asked);
    EXPECT_EQ(asked, letters);
    // Unlike a load of friends, each batch of letters is announced by itself: one failure here,
    // and a success for each of the other batches.
    EXPECT_EQ(std::ranges::count(heard, Answer("takeGiftsById", {})), 1);
    EXPECT_EQ(std::ranges::count(heard, Answer("takeGiftsById", Value::array())), std::ssize(takes) - 1);

    // Friends whose ids are as long as an id may be.
    answerHonestly(server);
    Idents friends;
    for (int id = 0; id < 100; ++id) {
        // Fills the number up with zeros on the left to 128 characters.
        friends.push_back(fmt::format("{:0>128}", id));
    }
    heard.clear();
    const std::string ident = client->loadFriendsInfo(friends);
    finishRequests();
    EXPECT_THAT(heard, ElementsAre(Answer(ident, recordsOf(friends))));
    const auto all = server.requests();
    // The server still lists the requests for letters, so these are skipped.
    const std::vector loads(all.begin() + std::ssize(takes), all.end());
    // Counted in fifties, 100 friends would need two requests. More than two shows that the length
    // of the URL cut the batches shorter.
    EXPECT_GT(loads.size(), 2U);
    for (const TestServer::Request& load : loads) {
        EXPECT_LE(urlLength(load), Client::MOST_URL_BYTES);
    }
    EXPECT_EQ(idsAfter(loads, 3), friends);
}

TEST_F(ServerClient, ALateAnswerDoesNotPassForThatOfTheNextCall) {
    // Answers whatever has no closer match, which here means the two calls made before the token
    // changes.
    server.answer("/", "", 503);
    server.answer("/player/getIDs/new", R"([{"id": "new"}])");
    server.answer("/player/get/giftsSent/new", R"(["gifted"])");
    client->loadFriendsInfo({"old"});
    client->getGiftsFriends();

    // The second pair of calls goes out while the first is still under way. Both pairs share their
    // idents, so a late failure of the old calls would be taken for the answer to the new ones; it
    // must not be heard.
    ApplicationProperties::LOCAL_TOKEN = "new";
    const std::string friends = client->loadFriendsInfo({"new"});
    const std::string gifted = client->getGiftsFriends();
    finishRequests();
    EXPECT_THAT(heard, testing::UnorderedElementsAre(Answer(friends, recordsOf({"new"})),
                                                     Answer(gifted, listOf(Idents{"gifted"}))));
}

std::size_t linesPassingOver(const LogCapture& log) {
    return std::ranges::count_if(log.lines(), [](const std::string& line) { return contains(line, "passed over"); });
}

TEST_F(ServerClient, AFriendsLoadKeepsTheRecordsThatItAskedForEachOnce) {
    struct Case {
        const char* server;
        Idents asked;
        std::string answer;
        std::string kept;
        // How many log lines tell of records passed over. One line covers the whole load, however
        // many records it concerns.
        std::size_t lines = 1;
    };
    // Of two records with one id the first is kept. A lone record is read as a list of one, and
    // its numeric id 1 matches the "1" asked for but is handed on as a number. Items that are not
    // records with an id are dropped.
    const Case CASES[] = {
        {"gives others' records", {"1", "2"}, R"([{"id": "9"}, {"id": "2"}, {"id": "8"}])", R"([{"id":"2"}])"},
        {"gives one twice",
         {"1", "2"},
         R"([{"id": "1", "name": "a"}, {"id": "2"}, {"id": "1", "name": "b"}])",
         R"([{"id":"1","name":"a"},{"id":"2"}])"},
        {"is asked for one twice", {"1", "1"}, R"([{"id": "1"}, {"id": "1"}])", R"([{"id":"1"}])"},
        {"gives one record alone", {"1"}, R"({"id": 1})", R"([{"id":1}])", 0},
        {"gives no records", {"1"}, R"(["1", 1, null, [{"id": "1"}], {"n": "1"}])", "[]"},
    };
    for (const Case& faulty : CASES) {
        SCOPED_TRACE(faulty.server);
        const LogCapture log;
        Bench bench;
        bench.server.answer("/player/getIDs/", faulty.answer);
        const std::string ident = bench.client->loadFriendsInfo(faulty.asked);
        bench.finishRequests();
        ASSERT_EQ(bench.heard.size(), 1U);
        EXPECT_EQ(bench.heard[0].first, ident);
        EXPECT_EQ(toJson(bench.heard[0].second), faulty.kept);
        EXPECT_EQ(linesPassingOver(log), faulty.lines);
    }
}

TEST_F(ServerClient, AServerThatGivesEveryRecordToEveryBatchCostsOneLine) {
    const LogCapture log;
    const Idents ids = numbered(120);
    server.answer("/player/getIDs/", toJson(recordsOf(ids)));
    const std::string ident = client->loadFriendsInfo(ids);
    finishRequests();
    EXPECT_THAT(heard, ElementsAre(Answer(ident, recordsOf(ids))));
    // Each of the three batches is answered with all 120 records, 360 together. The 240 surplus
    // ones must neither appear in the result nor fill the log.
    EXPECT_EQ(server.requests().size(), 3U);
    EXPECT_EQ(linesPassingOver(log), 1U);
}

TEST_F(ServerClient, ALoadAnswersWithItsOwnRecordsOnly) {
    answerHonestly(server);
    client->loadFriendsInfo({"1"});
    finishRequests();
    const std::string ident = client->loadFriendsInfo({"2"});
    finishRequests();
    // Both loads have the same ident, so records left over from the first would go unnoticed by a
    // listener. The second must start empty.
    EXPECT_THAT(heard, ElementsAre(Answer(ident, recordsOf({"1"})), Answer(ident, recordsOf({"2"}))));
}

TEST(FriendsBound, PassesOverTheRestOfTheLoadWithOneLine) {
    // The records of "0" to "9" take 10 bytes each as text, and those up to "59" 11 more.
    const std::size_t SIXTY_RECORDS = 10 * 10 + 50 * 11;
    // Adds up what sixty records take once parsed, so the third bound below is reached at the same
    // friend as the second.
    std::size_t sixtyParsed = 0;
    const Value sixty = recordsOf(numbered(60));
    for (const Value& record : sixty.items()) {
        sixtyParsed += record.footprint();
    }
    // Each bound sets one limit and leaves the others at their defaults, so the cut can only come
    // from the one under test.
    for (const Client::FriendsBound bound :
         {Client::FriendsBound{.records = 70}, {.bytes = SIXTY_RECORDS}, {.parsedBytes = sixtyParsed}}) {
        const LogCapture log;
        Bench bench;
        // The bound is given on construction, so the client has to be replaced, and listened to
        // anew.
        bench.client = make<Client>(StateFile::Writing::atOnce, bound);
        bench.listen();
        answerHonestly(bench.server);
        const std::string ident = bench.client->loadFriendsInfo(numbered(150));
        bench.finishRequests();
        const int kept = bound.records == 70 ? 70 : 60;
        EXPECT_THAT(bench.heard, ElementsAre(Bench::Answer(ident, recordsOf(numbered(kept)))));
        // The limit is reached inside the second batch of fifty, and the third is never sent.
        EXPECT_EQ(bench.server.requests().size(), 2U);
        EXPECT_EQ(linesPassingOver(log), 1U);
        // The count includes the friends who were not asked for any more: 150 - 70 = 80 for the
        // first bound, 90 for the two others.
        EXPECT_TRUE(log.contains(fmt::format("those of {} more friends were passed over", 150 - kept)));
    }
}

/// The record of a friend who has come to the end of the map, as the game uploads it, with as many
/// credited purchases and letters as it keeps at the most when `credited`. Shown, it holds only who
/// the friend is and their scores.
Value lastLevelRecord(const std::string& id, bool credited, bool shown = false) {
    constexpr int LAST_LEVEL = 240;
    constexpr int MOST_CREDITED = 1000;
    Value record = Value::object({{"id", id}, {"lastLoginTime", 1}});
    for (int level = 1; level <= LAST_LEVEL; ++level) {
        record.at("levels").push(
            Value::object({{"ident", std::to_string(level)}, {"points", 12'340}, {"starsNum", 3}}));
        // Attempts are uploaded but not shown, so a record in its shown form lacks them.
        if (!shown) {
            record.at("levels").editItems().back().set("attempts", 2);
        }
    }
    if (shown) {
        return record;
    }
    record.set("cash", 10).set("coin", 100).set("lives", 5);
    for (int booster = 0; booster < 12; ++booster) {
        record.at("boosters").push(Value::object({{"ident", std::to_string(booster)}, {"num", 3}, {"level", 1}}));
    }
    // These two lists make the greatest difference in size between records, hence the flag that
    // leaves them out.
    for (int key = 0; credited && key < MOST_CREDITED; ++key) {
        record.at("creditedPurchases").push(fmt::format("{:032x}", key));
        record.at("creditedMails").push(fmt::format("{:020}", key));
    }
    return record;
}

TEST_F(ServerClient, OfAFriendsRecordKeepsOnlyWhatTheGameShowsOrUses) {
    server.answer("/player/getIDs/", R"([{
        "id": "7", "firstName": "Ann", "lastName": "Lee", "name": "Ann Lee", "gender": "female", "link": "l",
        "installed": true, "icon": {"url": "http://a/7.png", "size": [1, 2]}, "lastLoginTime": 5, "dateCreated": 3,
        "levels": [{"ident": "1", "points": 10, "starsNum": 1, "attempts": 2, "moves": [1, 2, 3]}],
        "creditedPurchases": ["p1"], "creditedMails": ["m1"], "coin": 9, "cash": 9, "lives": 5, "payments": 4,
        "boosters": [{"ident": "11", "num": 3}], "amulets": [], "settings": {"sound": 1}, "padding": [[], [0]],
        "appFriends": ["8"], "nonGiftedFriends": ["8"], "levelLockTimes": {"30": 1}, "unlockHelpers": ["8"]}])");
    const std::string ident = client->loadFriendsInfo({"7"});
    finishRequests();
    ASSERT_EQ(heard.size(), 1U);
    // The order of the fields is kept, and the choice also works inside them: the icon loses its
    // "size", and a level its "attempts" and "moves".
    EXPECT_EQ(heard[0].first, ident);
    EXPECT_EQ(toJson(heard[0].second),
              R"([{"id":"7","firstName":"Ann","lastName":"Lee","name":"Ann Lee","gender":"female","link":"l",)"
              R"("installed":true,"icon":{"url":"http://a/7.png"},"lastLoginTime":5,"dateCreated":3,)"
              R"("levels":[{"ident":"1","points":10,"starsNum":1}]}])");
}

TEST(FriendsBound, PassesOverRecordsPaddedPastWhatAnyPlayerHas) {
    // A server may pad the records of the very ids asked for, each answer within the size cap, with
    // values that take many times their text once parsed, also where the game reads.
    const auto padded = [](const std::string& id, const std::string& item, int count) {
        // Repeats `item` in "levels", which the game does read, so dropping unknown fields does
        // not make the record small. The text "[]" takes three bytes with its comma, but a whole
        // value once parsed.
        std::string text = fmt::format(R"({{"id":"{}","padding":[0],"levels":[)", id);
        for (int copy = 0; copy < count; ++copy) {
            text += (copy == 0 ? "" : ",") + item;
        }
        return text + "]}";
    };
    // The padded records stand between two honest ones, so the test also shows that the fourth is
    // still read after two were refused.
    const std::string answer =
        fmt::format("[{},{},{},{}]", toJson(lastLevelRecord("1", true)), padded("2", R"({"n":0})", 15'000),
                    padded("3", "[]", 30'000), toJson(lastLevelRecord("4", false)));
    const LogCapture log;
    Bench bench;
    bench.server.answer("/player/getIDs/", answer);
    const std::string ident = bench.client->loadFriendsInfo({"1", "2", "3", "4"});
    bench.finishRequests();
    ASSERT_EQ(bench.heard.size(), 1U);
    EXPECT_EQ(bench.heard[0].first, ident);
    const Value& kept = bench.heard[0].second;
    // The first record was uploaded with a thousand purchases and letters and is kept
    // nevertheless: what the game does not show is left out and does not count against it.
    EXPECT_TRUE(kept == Value::array({lastLevelRecord("1", true, true), lastLevelRecord("4", false, true)}));
    EXPECT_EQ(linesPassingOver(log), 1U);
    EXPECT_TRUE(log.contains("held 2 friends' records"));

    // Nor does a crowd of honest ones ever come to the bound, counted at what they take as read.
    const Client::FriendsBound bound;
    const std::size_t crowd = 5'000;
    ASSERT_EQ(kept.size(), 2U);
    // Takes the larger of the two honest records 5,000 times and compares it with the default
    // limits, both parsed and as text.
    EXPECT_LT(crowd * kept[0].footprint(), bound.parsedBytes);
    EXPECT_LT(crowd * toJson(kept[0]).size(), bound.bytes);

    // Until the merge reads it, a record waits as its text, which takes a fraction of it parsed:
    // parsed, a crowd at the end of the map would hold hundreds of megabytes at once.
    const Value& handedOver = bench.handedOver.at(0);
    ASSERT_EQ(handedOver.size(), 2U);
    // Packed, a record costs its text and a small fixed amount, here allowed to be 256 bytes, and
    // less than a quarter of what it takes parsed.
    EXPECT_LT(handedOver[0].footprint(), toJson(kept[0]).size() + 256);
    EXPECT_LT(4 * handedOver[0].footprint(), kept[0].footprint());
}

TEST(FriendsBound, CountsARecordAtWhatItTakesAsHandedOver) {
    // 2,000 short lists in the levels, where the game reads, each with a block of its own.
    std::string levels;
    for (int list = 0; list < 2'000; ++list) {
        levels += list == 0 ? "[0,1,2]" : ",[0,1,2]";
    }
    const std::string answer = R"([{"id":"1","levels":[)" + levels + "]}]";
    // Loads the same record with a given limit for a single one. Returns an absent value if no
    // event came, so that the size checks below fail instead of reading past the end.
    const auto load = [&answer](std::size_t each) {
        Bench bench;
        bench.client = make<Client>(StateFile::Writing::atOnce, Client::FriendsBound{.parsedBytesEach = each});
        bench.listen();
        bench.server.answer("/player/getIDs/", answer);
        bench.client->loadFriendsInfo({"1"});
        bench.finishRequests();
        return bench.heard.empty() ? Value() : bench.heard[0].second;
    };
    // The first load has ample room and serves to measure the record. That figure then becomes the
    // limit, so the test does not depend on the size of a Value.
    const Value kept = load(std::size_t{512} << 10);
    ASSERT_EQ(kept.size(), 1U);
    const std::size_t takes = kept[0].footprint();
    // Each list costs four values at the least: its own and the three numbers in it.
    EXPECT_GT(takes, 2'000 * 4 * sizeof(Value));
    EXPECT_EQ(load(takes).size(), 1U);
    // The limit itself is still allowed, and one byte less drops the record. The load is answered
    // all the same, with an empty list.
    EXPECT_EQ(load(takes - 1).size(), 0U);
}

TEST_F(ServerClient, AnswersFromTheDeviceOnTheNextFrameAndKeepsItsOwnTime) {
    package.write("data/state.json", R"({"lives": 5})");
    time.pass(2007);
    client->init();
    client->savePlayerInfo(Value::object({{"lives", 4}}), "en_US");
    EXPECT_EQ(client->loadPlayerInfo(), "7");
    // Worked out before the wall clock is set to 0. The client's time goes on from where it was,
    // so a player who changes the clock of the phone does not move it.
    const Milliseconds started = time.clock().now() + 2007;
    time.clock().setNow(0);
    EXPECT_EQ(currentServerTime(), started);
    EXPECT_THAT(heard, IsEmpty());

    time.runFrames(1);
    // The answers come in the order of the calls. The state loaded is the one just saved, with 4
    // lives and not the 5 of the package, and it is handed over as JSON text; saving has no event
    // of its own.
    EXPECT_THAT(heard, ElementsAre(Answer("init", {}), Answer("7", R"([{"lives":4}])")));
}

} // namespace

} // namespace vavar
