/*
 * Feeds hand-written player and friend records to the merge and checks the world that comes out. A
 * test fills a TestWorld, passes the player's server and social records and the friend arrays
 * either to mergeSyncData in one go or to a SyncMerge in parts, then reads users, lists, levels
 * and money back. The parts run in a fixed order: addFriends until it returns false, addLevels
 * likewise, then finish, which fills the player's lists. One test instead trims a server record by
 * the levels on the maps.
 */
#include "gamePlatform/data/OutsideRecords.h"
#include "mobile/services/mergeSyncData.h"
#include "mobile/social/FacebookSyncData.h"
#include "runtime/base/Json.h"
#include "runtime/base/Log.h"
#include "runtime/base/Strings.h"
#include "runtime/io/Digests.h"
#include "support/data/TestWorld.h"
#include "support/io/TestDevice.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <memory>

namespace vavar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

ValueArray records(std::string_view text) {
    return json(text).items();
}

// The social record wins where both name a field and the server's fills the rest: "Fern" replaces
// "Server", and the last name comes from the server, giving "Fern Fern". The player's own "me"
// turns up in both social arrays and has to stay out of the lists.
TEST(Merge, FriendsJoinTheWorldOnceAndTheListsLeaveOutThePlayerAndTheGifted) {
    const TestWorld test;
    UserData* fern = test.addUser("2", R"({"firstName": "Old"})");
    const FacebookSyncData data{
        .godServerState = json(R"({"id": "me"})"),
        .godSocialState = json(R"({"id": "me", "firstName": "Tuft"})"),
        .appFriendsServerState = records(R"([{"id": "2", "firstName": "Server", "lastName": "Fern"}])"),
        .appFriendsSocialState = records(R"([{"id": "me"}, {"id": "2", "firstName": "Fern"}, {"id": "3"}])"),
        .invitableFriendsSocialState = records(R"([{"id": "me"}, {"id": "4"}, {"id": "5"}])"),
        .giftedFriendsId = std::unordered_set<std::string>{"3", "4"},
    };
    // Counted after user 2 was added, so the growth of three below stands for ids 3, 4 and 5
    // alone.
    const std::size_t users = test.world->numChildren();
    mergeSyncData(*test.world, data);

    EXPECT_EQ(test.world->numChildren(), users + 3);
    // Compares pointers: the known user is updated in place, so pointers held elsewhere to that
    // user stay good.
    EXPECT_EQ(test.world->getUserById("2"), fern);
    EXPECT_EQ(fern->name(), "Fern Fern");
    EXPECT_EQ(test.god->firstName(), "Tuft");
    EXPECT_THAT(test.god->appFriendsIDs(), ElementsAre("2", "3"));
    EXPECT_THAT(test.god->nonAppFriendsIDs(), ElementsAre("4", "5"));
    // App friends come first, then invitable ones, less the gifted: 2, 3, 4, 5 without 3 and 4
    // leaves 2 and 5.
    EXPECT_THAT(test.god->nonGiftedFriendsIDs(), ElementsAre("2", "5"));
}

// Four entries are unusable: one with no id, one whose id is half of a surrogate pair, a bare
// string instead of an object, and one with an empty id. Each costs one warning and the entries
// after it are still read. A numeric id is accepted and becomes the string "4".
TEST(Merge, AFriendWithoutAnIdThatCameThroughWholeIsPassedOverWithAWarning) {
    const TestWorld test;
    const LogCapture log;
    const std::size_t users = test.world->numChildren();
    mergeSyncData(*test.world,
                  {.godServerState = json(R"({"id": "me"})"),
                   .godSocialState = json(R"({"id": "me"})"),
                   .appFriendsServerState = records(R"([{"id": "3", "levels": [{"ident": "1", "points": 5}]}])"),
                   .appFriendsSocialState = records(R"([{"firstName": "Nobody"}, {"id": "\ud83d"}, "2", {"id": "3"}])"),
                   .invitableFriendsSocialState = records(R"([{"id": ""}, {"id": 4}])"),
                   .giftedFriendsId = std::unordered_set<std::string>{}});
    EXPECT_THAT(test.god->appFriendsIDs(), ElementsAre("3"));
    EXPECT_THAT(test.god->nonAppFriendsIDs(), ElementsAre("4"));
    EXPECT_EQ(test.world->numChildren(), users + 2);
    EXPECT_EQ(test.world->getUserById("3")->levels()->pointsOn(*test.level(1)->proto()), 5);
    // Exactly four, so a warning about a good entry would fail the test as surely as a missing
    // one.
    EXPECT_EQ(std::ranges::count_if(log.lines(), [](const auto& line) { return contains(line, "WARNING!"); }), 4);
}

TEST(Merge, InPartsOfAnySizeTheOutcomeAndTheOrderAreThoseOfOneGo) {
    for (const std::size_t part : {1, 2, 3, 100}) {
        SCOPED_TRACE(part);
        const TestWorld test;
        // Built anew for each part size, because the merge empties the records as it reads them.
        FacebookSyncData data{
            .godServerState = json(R"({"id": "me", "levels": [{"ident": "1", "points": 7}, {"ident": "1", "points": 3},
                                                             {"ident": "2", "points": 4}]})"),
            .godSocialState = json(R"({"id": "me"})"),
            .appFriendsServerState = records(R"([{"id": "3", "levels": [{"ident": "1", "points": 5}]}])"),
            .appFriendsSocialState = records(R"([{"id": "2"}, {"id": "me"}, {"id": "3"}])"),
            .invitableFriendsSocialState = records(R"([{"id": "5"}, {"id": "4"}, {"id": "me"}])"),
            .giftedFriendsId = std::unordered_set<std::string>{"2"},
        };
        SyncMerge merge(*test.world, data);
        // Starts at one because the call that returns false has also done work: it reads the last
        // part.
        int parts = 1;
        while (merge.addFriends(part)) {
            ++parts;
        }
        // Rounds 6 / part up: sizes 1, 2, 3 and 100 give 6, 3, 2 and 1 parts. The six are all the
        // social entries, so the player's own two count towards a part although they add no user.
        EXPECT_EQ(parts, (6 + part - 1) / part);
        int levelParts = 1;
        while (merge.addLevels(part)) {
            ++levelParts;
        }
        // The three are the player's level entries, the repeated one included, giving 3, 2, 1 and
        // 1 parts. Friend 3's level is not among them; otherwise size 1 would take four.
        EXPECT_EQ(levelParts, (3 + part - 1) / part);
        EXPECT_THAT(test.god->appFriendsIDs(), IsEmpty()) << "the player's lists come last";
        merge.finish();
        EXPECT_EQ(test.god->levels()->pointsOn(*test.level(1)->proto()), 7) << "the best of a level listed twice";
        EXPECT_EQ(test.god->levels()->pointsOn(*test.level(2)->proto()), 4);
        EXPECT_THAT(test.god->appFriendsIDs(), ElementsAre("2", "3"));
        EXPECT_THAT(test.god->nonAppFriendsIDs(), ElementsAre("5", "4"));
        // The order is that of the incoming arrays, not sorted by id: 5 stays ahead of 4 whatever
        // the part size.
        EXPECT_THAT(test.god->nonGiftedFriendsIDs(), ElementsAre("3", "5", "4"));
        EXPECT_EQ(test.world->getUserById("3")->levels()->pointsOn(*test.level(1)->proto()), 5);
        EXPECT_EQ(test.world->getUserById("5")->levels()->pointsOn(*test.level(1)->proto()), 0);
        EXPECT_FALSE(data.appFriendsServerState->front().hasValue()) << "a record that has been read is let go of";
    }
}

// The second argument of addFriends is a budget in bytes. The friend who reaches it is still read,
// so a budget smaller than one record moves on by one friend instead of looping for ever.
TEST(Merge, APartEndsWithTheFriendWhoseRecordsFillItsBytesAndReadsOneAtLeast) {
    // A packed record is parsed as it is read, so a part is bounded by the records' bytes too.
    const auto packed = [](const char* id) {
        const Value record = json(fmt::format(R"({{"id": "{}", "levels": [{{"ident": "1", "points": 5}}]}})", id));
        return FRIEND_RECORDS.packed(record, toJson(record));
    };
    for (const std::size_t perPart : {1, 2, 3}) {
        SCOPED_TRACE(perPart);
        const TestWorld test;
        FacebookSyncData data{
            .godServerState = json(R"({"id": "me"})"),
            .godSocialState = json(R"({"id": "me"})"),
            .appFriendsServerState = ValueArray{packed("2"), packed("3"), packed("4"), packed("5")},
            .appFriendsSocialState = records(R"([{"id": "2"}, {"id": "3"}, {"id": "4"}, {"id": "5"}])"),
            .invitableFriendsSocialState = ValueArray{},
            .giftedFriendsId = std::unordered_set<std::string>{},
        };
        // The four records differ only in a one-character id, so the first one's size serves for
        // all. It is taken before the merge, which lets go of records it has read.
        const std::size_t each = data.appFriendsServerState->front().footprint();
        SyncMerge merge(*test.world, data);
        std::vector<std::size_t> parts;
        for (bool more = true; more;) {
            const std::size_t users = test.world->numChildren();
            // A count limit of 100 never binds with four friends, so the bytes alone end a part. A
            // budget of 1 is less than any record; the others are exactly two or three records.
            more = merge.addFriends(100, perPart == 1 ? 1 : perPart * each);
            // All four friends are new to the world, so the growth in users is the number read in
            // this part.
            parts.push_back(test.world->numChildren() - users);
        }
        // Expected parts are 1, 1, 1, 1 for one, 2, 2 for two and 3, 1 for three. The round
        // brackets matter: they mean count and value, where braces would list two elements.
        const std::vector<std::size_t> expected =
            perPart == 3 ? std::vector<std::size_t>{3, 1} : std::vector<std::size_t>(4 / perPart, perPart);
        EXPECT_EQ(parts, expected);
        merge.finish();
        EXPECT_EQ(test.world->getUserById("5")->levels()->pointsOn(*test.level(1)->proto()), 5);
    }
}

TEST(Merge, AFriendsPackedRecordReadsAsTheParsedOneAndABrokenOneLeavesTheProfile) {
    const Value record = json(R"({"id": "3", "firstName": "Moss", "levels": [
        {"ident": "1", "points": 50, "starsNum": 2}, {"ident": "2", "points": 7, "starsNum": 1}]})");
    // Hands back the whole world on the heap, since the user that is looked at belongs to it. In
    // the checks the temporary lives until the end of the full expression, by which time shown has
    // copied everything into a string.
    const auto merged = [](const Value& serverRecord) {
        auto test = std::make_unique<TestWorld>();
        mergeSyncData(*test->world, {.godServerState = json(R"({"id": "me"})"),
                                     .godSocialState = json(R"({"id": "me"})"),
                                     .appFriendsServerState = ValueArray{serverRecord},
                                     .appFriendsSocialState = records(R"([{"id": "3", "lastName": "Fell"}])"),
                                     .invitableFriendsSocialState = ValueArray{},
                                     .giftedFriendsId = std::unordered_set<std::string>{}});
        return test;
    };
    const auto shown = [](const TestWorld& test) {
        UserData* friendUser = test.world->getUserById("3");
        std::string seen = friendUser->name();
        for (const int level : {1, 2, 3}) {
            // Null for a level the friend holds no result for, shown as a dash, which keeps "no
            // result" apart from a result of zero points.
            const UserLevelData* result = friendUser->levels()->findHeld(std::to_string(level));
            seen += result ? fmt::format(" {}:{}/{}", level, result->points(), result->starsNum()) : " -";
        }
        return seen;
    };
    EXPECT_EQ(shown(*merged(FRIEND_RECORDS.packed(record, toJson(record)))), shown(*merged(record)));
    // Pins the actual text, as the comparison above would also hold if both forms were read as
    // nothing.
    EXPECT_EQ(shown(*merged(record)), "Moss Fell 1:50/2 2:7/1 -");

    const LogCapture log;
    // The parsed record given here is whole and only its text is cut short, so the missing "Moss"
    // and levels show that the merge goes by the text. The last name survives because it comes
    // from the social record.
    EXPECT_EQ(shown(*merged(FRIEND_RECORDS.packed(record, "{\"id\": \"3\", \"lev"))), " Fell - - -");
    EXPECT_TRUE(log.contains("passed over"));
}

// Of six entries two stay, in their old order. Dropped are an ident that no map places, a number,
// a bare string and an object without an ident. The record is changed in place and its other
// fields are left alone.
TEST(Merge, OfTheServersRecordOnlyTheLevelsThatTheMapsPlaceAreKept) {
    const TestWorld test;
    Value record = json(R"({"id": "me", "levels": [{"ident": "2", "points": 4}, {"ident": "999999"}, 0, "1",
                                                   {"points": 9}, {"ident": "1", "points": 7}]})");
    keepPlacedLevels(record, test.world->maps()->placedLevels());
    EXPECT_EQ(record["levels"], json(R"([{"ident": "2", "points": 4}, {"ident": "1", "points": 7}])"));
    EXPECT_EQ(record["id"], "me");
}

TEST(Merge, NoFriendsGiveEmptyLists) {
    const TestWorld test;
    // Old lists are put in first, so the test tells lists replaced by empty ones from lists never
    // touched.
    test.god->readExternal(json(R"({"appFriends": ["9"], "nonGiftedFriends": ["9"]})"));
    mergeSyncData(*test.world, {.godServerState = json("{}"),
                                .godSocialState = json(R"({"id": "me"})"),
                                .appFriendsServerState = ValueArray{},
                                .appFriendsSocialState = ValueArray{},
                                .invitableFriendsSocialState = ValueArray{},
                                .giftedFriendsId = std::unordered_set<std::string>{}});
    EXPECT_THAT(test.god->appFriendsIDs(), IsEmpty());
    EXPECT_THAT(test.god->nonGiftedFriendsIDs(), IsEmpty());
    EXPECT_EQ(test.world->getUserById("me"), test.god);
}

// Points and stars are merged separately, each keeping the better value: level 1 takes the
// server's points but its own two stars. Points of 3000000000 stop at 2147483647 instead of
// wrapping to a negative number. The server's cash and coin are not taken at all, whether below
// zero or huge.
TEST(Merge, TheServersRecordTakesNoProgressOrMoneyAwayAndCannotWrap) {
    const TestWorld test;
    test.god->readExternal(json(R"({"cash": 40, "levels": [{"ident": "1", "points": 900, "starsNum": 2},
                                                           {"ident": "2", "points": 700, "starsNum": 3}]})"));
    // Taken after the player's state is read, so it holds the cash of 40 and whatever coin the
    // player has without a coin field.
    const Value before = test.god->toExternal();
    mergeSyncData(*test.world, {.godServerState = json(R"({"id": "me", "cash": -5, "coin": 1e12,
                                              "levels": [{"ident": "1", "points": 3000000000, "starsNum": -2},
                                                         {"ident": "2", "points": 0, "starsNum": 1}]})"),
                                .godSocialState = json(R"({"id": "me"})"),
                                .appFriendsServerState = ValueArray{},
                                .appFriendsSocialState = ValueArray{},
                                .invitableFriendsSocialState = ValueArray{},
                                .giftedFriendsId = std::unordered_set<std::string>{}});
    const Value saved = test.god->toExternal();
    EXPECT_EQ(std::tuple(saved["cash"], saved["coin"]), std::tuple(before["cash"], before["coin"]));
    EXPECT_EQ(saved["levels"], json(R"([{"ident": "1", "points": 2147483647, "starsNum": 2, "attempts": 0},
                                        {"ident": "2", "points": 700, "starsNum": 3, "attempts": 0},
                                        {"ident": "3", "points": 0, "starsNum": 0, "attempts": 0}])"));
}

// Credited ids merge as a union. The empty server lists of the first round remove nothing; the
// second round adds c and "8", and a, known to both sides, stays single.
TEST(Merge, TheServersRecordAddsToWhatWasCreditedAndTakesNoneAway) {
    const TestDevice device;
    const TestWorld test;
    // Digests as the store's transactions give them.
    const std::string a = md5Hex("a"), b = md5Hex("b"), c = md5Hex("c");
    const auto record = [](const Idents& purchases, const Idents& mails) {
        return Value::object({{"creditedPurchases", listOf(purchases)}, {"creditedMails", listOf(mails)}});
    };
    test.god->readExternal(record({a, b}, {"7"}));
    // Both rounds work on the same player, so the second starts from what the first left.
    for (const Value& server : {record({}, {}), record({c, a}, {"8"})}) {
        mergeSyncData(*test.world, {.godServerState = server,
                                    .godSocialState = json(R"({"id": "me"})"),
                                    .appFriendsServerState = ValueArray{},
                                    .appFriendsSocialState = ValueArray{},
                                    .invitableFriendsSocialState = ValueArray{},
                                    .giftedFriendsId = std::unordered_set<std::string>{}});
    }
    // The matcher ignores order but not number, so a second copy of a would fail here.
    EXPECT_THAT(test.god->creditedPurchases(), testing::UnorderedElementsAre(a, b, c));
    EXPECT_THAT(test.god->creditedMails(), testing::UnorderedElementsAre("7", "8"));
}

} // namespace
} // namespace vavar
