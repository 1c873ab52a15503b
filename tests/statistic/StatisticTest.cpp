/*
 * Tracking calls are made on StatisticManager and checked at two points: as messages handed to a
 * preprocessor, and as requests that reach a local server. The fixture is itself that preprocessor
 * and records the types and fields in the order sent. The manager is shared static state, so the
 * fixture resets it before and after a test. Time is virtual, which makes timestamps and the page
 * view interval exact. The attribution test at the end needs none of this and only turns page
 * queries into tags.
 */
#include "runtime/base/Json.h"
#include "runtime/base/Strings.h"
#include "runtime/io/Digests.h"
#include "statistic/Attribution.h"
#include "statistic/StatisticManager.h"
#include "support/io/TestDevice.h"
#include "support/io/TestServer.h"

#include <gmock/gmock.h>

namespace vavar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Statistics : public testing::Test, public TestDevice, public IStatisticPreprocessor {
protected:
    Statistics() {
        StatisticManager::reset();
        StatisticManager::changeApiKey("key");
        StatisticManager::instance().setPreprocessor(this);
    }
    // The manager was given a pointer to this fixture, so it must be reset before the fixture is
    // gone.
    ~Statistics() override { StatisticManager::reset(); }

    void sendMessage(std::string_view type, const Value& fields) override {
        types.emplace_back(type);
        messages.push_back(fields);
    }

    /// The last message without the two fields that all have.
    std::string lastFields() {
        // Works on a copy, so the recorded message stays whole. The erasing doubles as a check
        // that both fields were there. At least one message must have been sent.
        Value fields = messages.back();
        EXPECT_TRUE(fields.erase("s") && fields.erase("ts"));
        return toJson(fields);
    }

    std::vector<std::string> types;
    ValueArray messages;
};

TEST_F(Statistics, TheStartIsReportedAndThenEveryFiveActiveMinutes) {
    StatisticManager::start_PAGE_VIEW_SEND();
    StatisticManager::initBaseTracking({.uid = "120"});
    StatisticManager::trackAPA(
        {.uid = "120", .socialResponse = Value::object({{"locale", "en_us"}, {"gender", "male"}})});
    // The page view was started first but goes out last, after the messages that need the user's
    // data.
    ASSERT_THAT(types, ElementsAre("cpu", "apa", "pgr"));
    EXPECT_EQ(messages[0],
              Value::object({{"s", "120"}, {"p1", "0"}, {"g", "m"}, {"lc", "US"}, {"ts", messages[0]["ts"]}}));
    EXPECT_EQ(messages[1]["mts"], Value(VirtualClock::DEFAULT_START));
    EXPECT_EQ(messages[1]["su"].toString(), StatisticManager::getShortUniqueTag("no_fb_source"));
    EXPECT_EQ(*decodeBase64(messages[1]["data"].toString()),
              R"({"st1":"Empty","st2":"","st3":"","b":0,"g":"m","lc":"us"})");

    types.clear();
    // Five minutes are 300'000 ms: one less sends nothing, and the next millisecond sends the
    // message.
    time.pass(299'999);
    EXPECT_THAT(types, IsEmpty());
    time.pass(1);
    StatisticManager::stop_PAGE_VIEW_SEND();
    // Fifteen minutes would bring three more messages if stopping did not end the timer.
    time.pass(900'000);
    EXPECT_THAT(types, ElementsAre("pgr"));
    StatisticManager::start_PAGE_VIEW_SEND();
    // A second start must not add a second timer: the next five minutes bring one message, not
    // two.
    StatisticManager::start_PAGE_VIEW_SEND();
    time.pass(300'000);
    EXPECT_THAT(types, ElementsAre("pgr", "pgr"));
}

TEST_F(Statistics, MessagesLeaveOutWhatIsEmpty) {
    // An event without a known user is dropped, not kept for later: the list of types at the end
    // holds only the three "win" events.
    StatisticManager::trackEvent("too early");
    EXPECT_THAT(types, IsEmpty());
    StatisticManager::initBaseTracking({.uid = "first"});
    // The first user stays; a later call does not replace it.
    StatisticManager::initBaseTracking({.uid = "second"});
    EXPECT_EQ(StatisticManager::userId(), "first");

    // The value is cut to a whole number, 3.7 to 3, and the empty second subtype is left out.
    StatisticManager::trackEvent("win", 12, 3.7, "a", "", "c");
    EXPECT_EQ(lastFields(), R"({"n":"win","v":3,"l":12,"st1":"a","st3":"c"})");
    // 0.4 becomes 0 and is left out, while a level of 0 that was passed is sent. Revenue below
    // differs: its 0 is sent.
    StatisticManager::trackEvent("win", 0, 0.4);
    EXPECT_EQ(lastFields(), R"({"n":"win","l":0})");
    StatisticManager::trackEvent("win");
    EXPECT_EQ(lastFields(), R"({"n":"win"})");
    StatisticManager::trackRevenue("indirect");
    EXPECT_EQ(lastFields(), R"({"v":0})");
    StatisticManager::trackInviteSent("3", "tag", "ask_for");
    EXPECT_EQ(lastFields(), R"({"r":"3","u":"tag","st1":"ask_for"})");
    StatisticManager::trackStreamPost("tag", {.subtype2 = "pass", .data = "abc"});
    EXPECT_EQ(lastFields(), R"({"u":"tag","tu":"stream","st2":"pass","data":"YWJj"})");
    StatisticManager::trackError("abc");
    // The hash is taken over the encoded text "YWJj", not over "abc" itself.
    EXPECT_EQ(lastFields(), R"({"data":"YWJj","ver":"1","hash":")" + md5Hex("YWJj") + "\"}");
    EXPECT_THAT(types, ElementsAre("evt", "evt", "evt", "mtu", "ins", "pst", "err"));
}

TEST_F(Statistics, TheBirthYearComesFromTheBirthdayOrTheAge) {
    // 30 February is no real date, yet its year counts, so the birthday must not be rejected as a
    // whole.
    StatisticManager::trackAPA({.socialResponse = *parseJson(R"({"birthday": "02/30/1984"})")});
    StatisticManager::trackAPA({.socialResponse = *parseJson(R"({"age_range": {"min": 18}})")});
    ASSERT_THAT(types, ElementsAre("cpu", "apa", "cpu", "apa"));
    EXPECT_EQ(messages[0]["b"], Value(1984));
    // The virtual clock stands in 2027, and the lower end of the age range is subtracted: 2027 -
    // 18 = 2009.
    EXPECT_EQ(messages[2]["b"], Value(2027 - 18));
}

TEST_F(Statistics, EachClientMarksItsFirstRequest) {
    TestServer server;
    // The endpoint takes a bare host, so the scheme is cut from the server's address.
    StatisticManager::changeEndpoint({.host = replaceAll(server.url(), "http://", "")});
    StatisticManager::initBaseTracking({.uid = "7"});
    for (const char* name : {"a&b", "second", "third"}) {
        if (name == std::string_view("third")) {
            StatisticManager::changeApiKey("other");
        }
        StatisticManager::trackEvent(name);
        // Finishing one request before the next is sent keeps the order at the server fixed.
        finishRequests();
    }

    std::vector<std::string> seen;
    for (const auto& request : server.requests()) {
        seen.push_back(request.path + " " + request.field("n") + " " + request.field("sdk"));
    }
    // The mark "as01" goes with the first request under a key, is missing from the second and
    // returns after the key changes. The name "a&b" arrives whole, so it has to be escaped on the
    // way.
    EXPECT_THAT(seen,
                ElementsAre("/restv1/key/evt/ a&b as01", "/restv1/key/evt/ second ", "/restv1/other/evt/ third as01"));
    EXPECT_EQ(server.requests().front().field("ts"), "1800000000000");
}

TEST(AttributionOfAPage, FollowsItsQuery) {
    // The expected text joins three tags and the data with blanks, so an empty tag leaves two
    // blanks in a row: "adv x  {" has no unique tag. A "tu" in the query wins over "fb_source". Of
    // the request ids "1,2" the last becomes the unique tag, while a "u_tag" goes before the ids.
    const std::pair<const char*, const char*> cases[]{
        {"?tu=ad&su=x&st1=banner&fb_source=external", R"(adv x  {"st1":"banner","tu":"ad"})"},
        {"?fb_source=search_top", R"(partner   {"st1":"Facebook","st2":"search","st3":"search_top"})"},
        {"?fb_source=notification&request_ids=1,2", R"(  2 {"tu":"ins"})"},
        {"?fb_source=external&request_ids=1&u_tag=u", R"(  u {"tu":"pst"})"},
    };
    for (const auto& [address, expected] : cases) {
        const Attribution found = Attribution::ofPage(address);
        EXPECT_EQ(found.shortTagKey + " " + found.shortTag + " " + found.uniqueTag + " " + toJson(found.data),
                  expected);
    }
}

} // namespace
} // namespace vavar
