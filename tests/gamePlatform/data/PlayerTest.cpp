/*
 * Feeds a player and friends with JSON records and checks what is kept, announced and written
 * back. The usual path is readExternal on a user of the fixture's world, then a getter, an event
 * count or toExternal. Reads pile up on one user: a later read works on what the earlier one left,
 * so the order of calls within a test matters. The tables of odd values and of level merges
 * therefore build a new TestWorld for each row. Time is virtual, so gates, sales and cooldowns
 * move when a test moves the clock.
 */
#include "gamePlatform/data/DataServices.h"
#include "gamePlatform/data/user/SavedState.h"
#include "runtime/base/VirtualTime.h"
#include "support/EventCounter.h"
#include "support/data/TestWorld.h"

namespace vavar {

namespace {

using testing::ElementsAre;
using enum UserLevelGateStatus;

constexpr Milliseconds DAY = 86'400'000;

// The expectations below lean on these numbers, so a change here moves them. The lives maximum is
// 5 at levels 1 and 3 and 8 at level 10. Booster 12 is given in two records whose keys add up: the
// first caps it at 5, the second locks it until level 10. The two amulets share slot 1 and stand
// with the later one first, so that a correct pick cannot come from their order in the list.
constexpr std::string_view CONFIG = R"({
    "energy_settings": {"max_energy_after_levels": {"3": 5, "10": 8}},
    "level_gates": [{"level": "20", "price": 7, "duration": 3600, "location": "pond"}],
    "booster_prototypes": [{"ident": "12", "maxCount": 5}, {"ident": "12", "unlockOnLevel": 10, "giftId": "g12"}],
    "amulet_prototypes": [
        {"ident": "late", "statisticSlotId": 1, "cooldownMinutes": 60, "levelsRange": [12, 30]},
        {"ident": "early", "statisticSlotId": 1, "cooldownMinutes": 60, "levelsRange": [5, 11]}]})";

// Takes any range of pointer-like records that have an id(), and keeps their order, so ElementsAre
// on the result checks the ranking as well as the membership.
Idents idsOf(const auto& records) {
    Idents ids;
    for (const auto& record : records) {
        ids.push_back(record->id());
    }
    return ids;
}

// The world is a base and the clock a member, so the world is built before the virtual time starts
// and outlives it at the end of the test.
struct Player : testing::Test, TestWorld {
    Player() : TestWorld(CONFIG) {}

    VirtualTime time;
};

TEST_F(Player, LivesStayBetweenZeroAndTheMaximumOfTheFrontier) {
    // The counter listens on the world while the lives are set on god, so this also checks that
    // the event reaches the world from the user.
    EventCounter changes(world, Event::CHANGE);
    god->setLives(-3);
    EXPECT_EQ(god->lives(), 0);
    god->setLives(9);
    EXPECT_EQ(god->lives(), 5);
    EXPECT_EQ(changes.take(), 2);

    // Passing level 9 opens level 10, where the maximum is 8, so 9 lives become 8. The lives must
    // be capped after the levels of the same record are read: against the old frontier, level 1,
    // they would be cut to 5.
    god->readExternal(json(R"({"lives": 9, "levels": [{"ident": "9", "points": 1}, {"ident": "8", "points": 1}]})"));
    EXPECT_EQ(god->lives(), 8);
    // A user that belongs to no world refuses to set lives with an Error instead of storing an
    // uncapped number.
    EXPECT_THROW(make<UserData>()->setLives(1), Error);
}

TEST_F(Player, BalancesAnnounceRealChangesAndDoNotOverflow) {
    EventCounter changes(world, MoneyDataEvent::MONEY_VALUE_CHANGE);
    MoneyData* cash = god->getMoneyDataByType("cash");
    // 3000000000 is above INT_MAX and is held at 2147483647, which is the one change announced.
    // The coin balance is already 0, and the add that follows finds cash full, so neither of them
    // raises an event.
    god->readExternal(json(R"({"cash": 3000000000, "coin": 0})"));
    cash->add(INT_MAX);
    EXPECT_EQ(cash->value(), INT_MAX);
    EXPECT_EQ(changes.take(), 1);
    EXPECT_EQ(god->getMoneyDataByType("gold"), nullptr);
}

TEST_F(Player, PassingOpensTheNextLevelAndAWorseReplayKeepsTheBest) {
    EXPECT_EQ(god->levels()->last(), level(1));
    level(1)->writePass(8000, 3);
    // A loss after a win counts an attempt but takes nothing from the result. The weaker pass that
    // follows sets the attempts back to 0 and leaves the 8000 points and 3 stars alone.
    level(1)->writeLose();
    EXPECT_EQ(level(1)->attempts(), 1);
    level(1)->writePass(5000, 2);

    EXPECT_EQ(level(1)->toExternal(), json(R"({"ident": "1", "points": 8000, "starsNum": 3, "attempts": 0})"));
    EXPECT_FALSE(level(7)->isUnlocked());
    // Two records exist after one level is passed: the passed level 1 and the level 2 that it
    // opened.
    EXPECT_EQ(god->levels()->amount(), 2);
    EXPECT_EQ(god->stars(), 3);
    // A level's record accepts only its own ident; results meant for level 2 must not land on
    // level 1.
    EXPECT_THROW(level(1)->readExternal(json(R"({"ident": "2", "points": 1})")), Error);

    // Passing level 30 opens no further record, so the last one is the passed level itself and
    // not, as elsewhere, the open level after it.
    passLevels(30);
    EXPECT_EQ(god->levels()->last(), level(30));
}

TEST_F(Player, AGateOpensByTimeAcrossARestartOrByThreeFriends) {
    passLevels(19);
    EXPECT_EQ(level(19)->gateStatus(), ABSENT);
    EXPECT_EQ(level(20)->gateStatus(), LOCKED);
    EXPECT_EQ(world->gatesSettings()->getNearestNextLocationLevelNumber(level(3)), 20);
    // The lock time is part of the player's state and is keyed by level number. That is what lets
    // the wait go on after a restart, since the second world below gets it from the saved text
    // alone.
    god->levelLockTimes()[20] = currentServerTime();

    // The gate's duration is 3600 seconds, so this is exactly 3600000 ms after the lock. At that
    // moment the gate is still LOCKED and one millisecond later it is open: the wait has to be
    // exceeded, not just reached.
    const VirtualTime later(time.clock().now() + 3'600'000);
    const TestWorld restarted(CONFIG);
    restarted.god->readExternal(*parseSavedState(formatSavedState(god->toExternal())));
    EXPECT_EQ(restarted.level(20)->gateStatus(), LOCKED);
    const VirtualTime justAfter(currentServerTime() + 1);
    EXPECT_EQ(restarted.level(20)->gateStatus(), OPENED_BY_TIME);

    god->levelLockTimes()[20] = 0;
    EXPECT_EQ(level(20)->gateStatus(), ABSENT);
    // The lock time is still zero here, which alone gives ABSENT. Three helpers outweigh it, so
    // the helpers decide before the lock time does.
    god->unlockHelpers() = {"a", "b", "c"};
    EXPECT_EQ(level(20)->gateStatus(), OPENED_BY_FRIENDS);
}

TEST_F(Player, FriendsAreRankedOnALevel) {
    addUser("ann", R"({"levels": [{"ident": "1", "points": 800}]})");
    addUser("bob", R"({"levels": [{"ident": "1", "points": 1000}]})");
    addUser("cid");
    // The id without a user in this world is passed over, and cid has no result, so neither turns
    // up in the lists for levels 1 and 2.
    god->readExternal(json(R"({"appFriends": ["ann", "stranger", "bob", "cid"]})"));

    EXPECT_THAT(idsOf(level(1)->getFriendsPassThisLevel()), ElementsAre("bob", "ann"));
    // Both have passed level 1 and so stand on level 2. This list follows the order of appFriends,
    // while the list of those who passed goes by points, best first.
    EXPECT_THAT(idsOf(level(2)->getFriendsStuckOnThisLevel()), ElementsAre("ann", "bob"));
    // 900 beats ann's 800 but not bob's 1000, so there is no crown yet; it takes the best result
    // among all the friends.
    level(1)->writePass(900, 1);
    EXPECT_FALSE(level(1)->isCrowned());
    level(1)->writePass(1100, 1);
    EXPECT_TRUE(level(1)->isCrowned());
}

// A friend's results stay as read until something asks for a record. pointsOn, the frontier and
// the lives maximum work without making one; findHeld makes the record of the level asked for, and
// starsNum makes those that remain. The counts of held() between the steps pin this down, so
// moving a call that makes records would change them.
TEST_F(Player, AFriendsResultsMakeARecordOnlyWhenOneIsAskedForAndReadAsOne) {
    UserData* ann = addUser("ann", R"({"levels": [{"ident": "2", "points": 70, "starsNum": 9, "attempts": 4},
                                                  {"ident": "1", "points": 50, "starsNum": 2}, {"ident": "nowhere"}]})");
    // The second read goes over the first key by key: level 2 takes the new 90 points and keeps
    // its 4 attempts. The negative points of level 3 count as 0, so that level is reached but not
    // passed and is the frontier.
    ann->readExternal(json(R"({"levels": [{"ident": "2", "points": 90}, {"ident": "3", "points": -5}]})"));
    UserLevelCollection& levels = *ann->levels();
    ann->readExternal(json(R"({"lives": 9})"));
    EXPECT_EQ(ann->lives(), 5) << "the maximum after the frontier, level 3";
    EXPECT_EQ(levels.held().size(), 0) << "reading a friend makes no record of each level";
    EXPECT_EQ(levels.pointsOn(*level(2)->proto()), 90);
    EXPECT_EQ(levels.pointsOn(*level(4)->proto()), 0);
    EXPECT_EQ(levels.findHeld("4"), nullptr) << "a level without a result has no record";
    EXPECT_EQ(levels.held().size(), 0);

    ASSERT_NE(levels.findHeld("2"), nullptr);
    EXPECT_EQ(levels.findHeld("2")->toExternal(), json(R"({"ident": "2", "points": 90, "starsNum": 3, "attempts": 4})"))
        << "the later read's keys over the earlier's, the stars within the level's";
    EXPECT_EQ(levels.findHeld("3")->toExternal(), json(R"({"ident": "3", "points": 0, "starsNum": 0, "attempts": 0})"));
    EXPECT_EQ(levels.held().size(), 2);
    ann->readExternal(json(R"({"levels": [{"ident": "2", "attempts": 1}]})"));
    EXPECT_EQ(levels.findHeld("2")->attempts(), 1) << "a record that has been made reads what follows";
    EXPECT_EQ(levels.findHeld("2")->points(), 90);

    EXPECT_EQ(levels.frontier().number(), 3);
    // The sum is 2 for level 1, 3 for level 2, whose 9 were cut to the level's most, and 0 for
    // level 3.
    EXPECT_EQ(levels.starsNum(), 5) << "counting makes the remaining records";
    EXPECT_EQ(levels.last(), levels.findHeld("3"));
    EXPECT_EQ(&levels.frontier(), levels.last()->proto());
    // The levels are written in ascending order, although level 2 was given before level 1.
    EXPECT_EQ(ann->toExternal()["levels"], json(R"([{"ident": "1", "points": 50, "starsNum": 2, "attempts": 0},
                       {"ident": "2", "points": 90, "starsNum": 3, "attempts": 1},
                       {"ident": "3", "points": 0, "starsNum": 0, "attempts": 0}])"));
    god->readExternal(json(R"({"levels": [{"ident": "1", "points": 10}]})"));
    EXPECT_EQ(god->levels()->findHeld("1")->points(), 10) << "the player's own results are records at once";
}

TEST_F(Player, WhereFriendsStandIsGatheredOnceAndFollowsEveryChange) {
    // This friend has passed levels 1, 2 and 4 but not 3, and so stands in two places at once: on
    // level 3, which was skipped, and on level 5, after the furthest pass.
    addUser("gap", R"({"levels": [{"ident": "1", "points": 10}, {"ident": "2", "points": 10},
                                  {"ident": "4", "points": 700}, {"ident": "3", "points": 0}]})");
    addUser("new");
    addUser("top", R"({"levels": [{"ident": "1", "points": 10}, {"ident": "2", "points": 10},
                                  {"ident": "3", "points": 10}, {"ident": "4", "points": 500}]})");
    god->readExternal(json(R"({"appFriends": ["top", "new", "gap"]})"));
    const auto stuckOn = [&](int number) { return idsOf(level(number)->getFriendsStuckOnThisLevel()); };

    EXPECT_THAT(stuckOn(1), ElementsAre("new"));
    EXPECT_THAT(stuckOn(2), ElementsAre());
    EXPECT_THAT(stuckOn(3), ElementsAre("gap")) << "a level passed after one that is not";
    EXPECT_THAT(stuckOn(5), ElementsAre("top", "gap"));
    EXPECT_EQ(world->getUserById("new")->levels()->held().size(), 0) << "no record is made to ask";
    passLevels(3);
    level(4)->writePass(600, 1);
    EXPECT_FALSE(level(4)->isCrowned());
    // Drawing level with the best friend's 700 is enough for the crown; 600 was not.
    level(4)->writePass(700, 1);
    EXPECT_TRUE(level(4)->isCrowned());

    // The lists were already gathered by the checks above. A friend's new read has to refresh
    // them, or "new" would go on standing on level 1.
    world->getUserById("new")->readExternal(json(R"({"levels": [{"ident": "1", "points": 10}]})"));
    EXPECT_THAT(stuckOn(1), ElementsAre());
    EXPECT_THAT(stuckOn(2), ElementsAre("new"));
    god->readExternal(json(R"({"appFriends": ["new", "top"]})"));
    EXPECT_THAT(stuckOn(5), ElementsAre("top"));
    EXPECT_TRUE(level(4)->isCrowned()) << "a friend no more is no rival";
    level(4)->writePass(800, 1);
    // The crown is no fixed mark: it goes when a friend's later read brings 900 against the
    // player's 800.
    world->getUserById("top")->readExternal(json(R"({"levels": [{"ident": "4", "points": 900}]})"));
    EXPECT_FALSE(level(4)->isCrowned());
}

TEST_F(Player, TheFriendsLongestAwayAreTheMostRelevant) {
    // Turns ages in days into the two timestamps that the ranking has to work with, both counted
    // back from the same moment.
    const auto addFriend = [&](const char* id, int daysAway, int daysOld) {
        const Milliseconds now = currentServerTime();
        addUser(id)->readExternal(
            Value::object({{"lastLoginTime", now - daysAway * DAY}, {"dateCreated", now - daysOld * DAY}}));
    };
    addFriend("regular", 0, 90);
    addFriend("new", 0, 5);
    addFriend("lapsed", 30, 90);
    addFriend("drifting", 5, 90);
    // "regular" and "new" have both logged in just now. The one marked as invited is the one
    // missing from the ranking, though it stands first in the list of ids.
    god->markAsInvited({"regular"});
    const Value ids = json(R"(["regular", "new", "lapsed", "drifting"])");
    god->readExternal(Value::object({{"appFriends", ids}, {"nonGiftedFriends", ids}}));
    EXPECT_THAT(idsOf(god->getFriendsByRelevance(3)), ElementsAre("lapsed", "drifting", "new"));
    EXPECT_TRUE(god->isNonGifted("lapsed"));

    EventCounter struckOff(world->getUserById("new"), UserDataEvent::REMOVE_FROM_NON_GIFTED_LIST);
    // A friend who hears of the gift first may ask after the others, as a heart on the map does.
    bool askedAfterTheNext = false;
    const Owner asker;
    world->getUserById("regular")->addEventListener(UserDataEvent::REMOVE_FROM_NON_GIFTED_LIST,
                                                    {&asker, [&] { askedAfterTheNext = god->isNonGifted("lapsed"); }});
    // Each friend's event goes out while the whole list is still in place. "regular" comes first,
    // and its listener still finds "lapsed" on the list; the names are struck off after the
    // events.
    god->markAsGifted(god->nonGiftedFriendsIDs());
    EXPECT_TRUE(askedAfterTheNext) << "not struck off yet";
    EXPECT_FALSE(god->isNonGifted("lapsed")) << "struck off after that";
    // "new" is no longer on the list, so a second gift raises no second event and the counter
    // stays at 1.
    god->markAsGifted({"new"});
    EXPECT_EQ(struckOff.take(), 1);
    // Only friends still waiting for a gift are ranked, so with the list empty nobody is left.
    EXPECT_TRUE(god->getFriendsByRelevance(3).empty());
    EXPECT_FALSE(god->isNonGifted("lapsed")) << "struck off";

    god->readExternal(json(R"({"nonGiftedFriends": ["new"]})"));
    EXPECT_TRUE(god->isNonGifted("new")) << "a list read anew";
    EXPECT_FALSE(god->isNonGifted("lapsed"));
}

TEST_F(Player, TheSalePackIsOfferedInsideItsWindowUntilBought) {
    struct Shop : ISalePolicy {
        bool NEED_SALE_PACK() const override { return true; }
    } shop;
    // The end belongs to the window: at this very moment the pack is offered, and one millisecond
    // later it is not. It also takes three passed levels, as two leave it hidden.
    time.clock().setNow(UserData::CURRENT_SALE_TIME_END);
    passLevels(2);
    EXPECT_FALSE(god->hasSalePack());
    passLevels(3);
    EXPECT_TRUE(god->hasSalePack());
    time.pass(1);
    EXPECT_FALSE(god->hasSalePack());

    time.clock().setNow(UserData::CURRENT_SALE_TIME_BEGIN);
    god->setHasSalePack(false);
    EXPECT_FALSE(god->hasSalePack());
}

TEST_F(Player, BoostersAreCappedAndLockedByTheirPrototype) {
    god->readExternal(json(R"({"boosters": [{"ident": "12", "num": 9}, {"ident": "99", "num": 9}]})"));
    UserBoosterData* known = god->boosters()->getBoosterByIdent("12");
    UserBoosterData* unknown = god->boosters()->getBoosterByIdent("99");
    // Booster 12 is cut from 9 to its maxCount of 5. Booster 99 has no prototype, so nothing caps
    // it, but it also stays locked whatever levels are passed.
    EXPECT_EQ(known->num(), 5);
    EXPECT_EQ(unknown->num(), 9);

    // Passing 8 levels opens level 9, one short of unlockOnLevel 10; the ninth pass opens level 10
    // and with it the booster.
    passLevels(8);
    EXPECT_TRUE(known->isLocked());
    passLevels(9);
    EXPECT_FALSE(known->isLocked());
    EXPECT_TRUE(unknown->isLocked());
}

TEST_F(Player, ASlotHoldsTheLatestUnlockedAmuletWhichCoolsDown) {
    passLevels(7);
    EXPECT_THAT(god->amulets()->getCurrentAmulets(), ElementsAre(god->amulets()->getAmuletByIdent("early")));
    // Passing level 11 opens level 12, where the range of "late" begins, so it takes the slot over
    // from "early".
    passLevels(11);
    // A part of a second is added so that a cooldown cut to whole seconds in the saved state would
    // come back short of 3600.
    time.pass(123);
    god->amulets()->getCurrentAmulets().at(0)->startCooldown();

    // Reading back its own output must update the two amulets that are there, not add copies;
    // numChildren would show them.
    god->readExternal(god->toExternal());
    UserAmuletData* amulet = god->amulets()->getAmuletByIdent("late");
    EXPECT_EQ(god->amulets()->numChildren(), 2);
    EXPECT_EQ(amulet->cooldownRemainsInSeconds(), 3600);
    time.pass(1'800'000);
    EXPECT_EQ(amulet->cooldownRemainsInSeconds(), 1800);
    amulet->resetCooldown();
    EXPECT_EQ(amulet->cooldownRemainsInSeconds(), 0);

    // Saved a day later than now, before the clock was set back: it lasts no longer than its own length.
    const Seconds dayLater = static_cast<Seconds>(currentServerTime() + 86'400'000) / 1000;
    // The cooldown is saved in seconds, hence the division by 1000 above. A day ahead would leave
    // at least 86400 seconds; the prototype's 60 minutes hold it to 3600.
    god->readExternal(json(fmt::format(R"({{"amulets": [{{"ident": "late", "cooldown": {}}}]}})", dayLater)));
    EXPECT_EQ(god->amulets()->getAmuletByIdent("late")->cooldownRemainsInSeconds(), 3600);
}

TEST_F(Player, AListReplacesTheMailboxButKeepsKnownMails) {
    UserGiftsCollection* box = god->gifts();
    EventCounter changes(box, Event::CHANGE);
    box->readExternal(json(R"({"gifts": [{"mid": 7}, {"mid": 8}]})"));
    const Ref eighth = box->getById("8");
    // Mail 7 is missing from the new list and goes, 9 is new, and 8 comes twice but stays one mail
    // that takes the lives from its second mention. The box shows the newest first, hence 9 before
    // 8.
    box->readExternal(json(R"({"gifts": [{"mid": 8}, {"mid": 9}, {"mid": 8, "lives": 2}]})"));

    EXPECT_THAT(idsOf(box->toArray()), ElementsAre("9", "8"));
    // The reference taken before the second read sees the new lives, so the known mail was updated
    // in place and not replaced.
    EXPECT_EQ(eighth->attachedLives(), 2);
    EXPECT_EQ(changes.take(), 2);
    // The same mail named twice is taken out once and announced once.
    box->removeGifts({eighth, eighth});
    EXPECT_EQ(changes.take(), 1);

    // A mail without its id is passed over, and costs none of the others.
    box->readExternal(json(R"({"gifts": [{"mid": 1}, {}, {"mid": 2}]})"));
    EXPECT_THAT(idsOf(box->toArray()), ElementsAre("2", "1"));
    EXPECT_EQ(changes.take(), 1);
    box->clear();
    EXPECT_EQ(changes.take(), 2) << "one for each mail that it takes out";
}

TEST_F(Player, AMailKnowsItsAttachmentAndWhetherItCanBeReturned) {
    addUser("ann");
    // This user exists so that the refusal to return the mail from "0" cannot be put down to an
    // unknown sender.
    addUser("0");
    // Each row gives the mail's fields, the expected type and whether it can be returned. Lives
    // count before an unlock key when both are attached. A booster gives the giftId of its
    // prototype, so "12|9" becomes g12, while booster 99 has no prototype and gives an empty type.
    // The mail can't be returned to an unknown sender, to "0", or without a known attachment.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {R"("from": "ann", "lives": 1, "unlockKey": 1)", "1", true}, {R"("from": "ann", "unlockKey": 1)", "4", true},
        {R"("from": "ann", "addData": {"giftId": 3})", "5", true},   {R"("from": "0", "godminute": 30)", "6", false},
        {R"("from": "stranger", "boosters": "12|9")", "g12", false}, {R"("from": "ann", "boosters": "99")", "", false},
    };
    for (const auto& [fields, type, resendable] : cases) {
        // All rows use mail id 1, and a known mail is kept across reads. Without this, fields of
        // the row before would leak into the next.
        god->gifts()->clear();
        god->readExternal(json(fmt::format(R"({{"gifts": [{{"mid": 1, "sendBack": 1, {}}}]}})", fields)));
        EXPECT_EQ(god->gifts()->getById("1")->attachmentType(), type) << fields;
        EXPECT_EQ(god->gifts()->getById("1")->isResendable(), resendable) << fields;
    }
}

TEST_F(Player, ReadsAProfileAndBannersWithoutSavingThem) {
    god->readExternal(json(R"({"gender": "Male", "firstName": "Ann", "lastName": "Lee", "icon": null, "currency": null,
        "cross_promo_config": {"items": [{"item_id": "ios_level_end", "maxLevel": 0}]}})"));
    // The second config names another item only; the first item must still be there afterwards,
    // with its maxLevel of 0 read as no upper limit.
    god->readExternal(json(R"({"cross_promo_config": {"items": [{"item_id": "ios_game_start"}]}})"));

    EXPECT_EQ(god->name(), "Ann Lee");
    EXPECT_FALSE(god->isMan());
    EXPECT_EQ(god->currencyObject()["usd_exchange"], 1);
    EXPECT_EQ(god->crossPromo()->getById("ios_level_end")->maxLevel(), INT_MAX);
    for (const char* key : {"id", "firstName", "gifts", "cross_promo_config", "amulets"}) {
        EXPECT_FALSE(god->toExternal().has(key)) << key;
    }
}

TEST_F(Player, EverySavedValueComesBack) {
    const Value state = json(R"({"cash": 1, "godminute": 2, "coin": 3, "lives": 4, "lastLifeTimer": 1800000000123,
        "hasOpenedLevel": true, "lastShowInviteWindowTimer": 6, "_isCommunityLiked": true, "windowsConfig": 4294967293,
        "hasStarterPack": true, "hasWelcomeGift": true, "familiarObstacles": ["ice"], "familiarLocations": ["pond"],
        "unseenUnlocks": [{"type": "amulet", "ident": "late"}, {"type": "boss", "ident": "boss_garden"}],
        "additionalModulesData": {"x": [1, null]}, "unlockHelpers": ["ann"], "levelLockTimes": {"20": 1800000000456},
        "lastPurchasedSalePack": 1, "godModeUntil": 1800000000789, "settings": {"muteMusic": 1, "muteSounds": 0},
        "levels": [{"ident": "1", "points": 0, "starsNum": 0, "attempts": 2}],
        "boosters": [{"ident": "12", "num": 3, "level": 1}], "amulets": [{"ident": "late", "cooldown": 1800000000.5}]})");
    god->readExternal(state);
    // An empty record must leave every value alone: a key left out means no change, not a default.
    god->readExternal(json("{}"));

    // The state goes through the saved text and back, not just through toExternal, so the format
    // has to carry numbers above 32 bits, nulls and the half second of the cooldown too. Only the
    // keys given are compared; others may be written besides.
    const Value written = *parseSavedState(formatSavedState(god->toExternal()));
    for (const auto& [key, value] : state.members()) {
        EXPECT_EQ(written[key], value) << key;
    }
}

TEST_F(Player, OddValuesInAStateBecomeSoundOnes) {
    // A row holds a key, the value read and the value written. "4294967297" is 2^32 + 1 and would
    // wrap to 1 in 32 bits; it is held at INT_MAX instead, while windowsConfig keeps its full
    // unsigned range. A non-empty text is true, even "false". For levels, points above 0 count as
    // a pass and so add an empty record for level 2, while stars alone do not. In unseenUnlocks an
    // entry with an unknown type, no ident or a numeric ident is dropped.
    const std::array<const char*, 3> cases[] = {
        {"godModeUntil", R"("soon")", "0"},
        {"godModeUntil", R"("1234")", "1234"},
        {"lastPurchasedSalePack", R"("1")", "1"},
        {"lastPurchasedSalePack", R"("4294967297")", "2147483647"},
        {"lastPurchasedSalePack", "1e21", "2147483647"},
        {"windowsConfig", "4294967295", "4294967295"},
        {"hasOpenedLevel", R"("false")", "true"},
        {"lives", "-1", "0"},
        {"lives", "1e12", "5"},
        {"coin", "7.9", "7"},
        {"cash", "-1000", "0"},
        {"coin", "3000000000", "2147483647"},
        {"godminute", "-60", "0"},
        {"familiarObstacles", "null", "[]"},
        {"levelLockTimes", "null", "{}"},
        {"settings", R"({"muteMusic": "0"})", R"({"muteMusic": 0, "muteSounds": 1})"},
        {"levels", R"([{"ident": "77"}, 5, {"ident": 1, "starsNum": 9}])",
         R"([{"ident": "1", "points": 0, "starsNum": 3, "attempts": 0}])"},
        {"levels", R"([{"ident": "1", "points": 3000000000, "starsNum": 3000000000, "attempts": -2}])",
         R"([{"ident": "1", "points": 2147483647, "starsNum": 3, "attempts": 0},
             {"ident": "2", "points": 0, "starsNum": 0, "attempts": 0}])"},
        {"levels", R"([{"ident": "1", "points": -50, "starsNum": -1}])",
         R"([{"ident": "1", "points": 0, "starsNum": 0, "attempts": 0}])"},
        {"boosters", R"([{"ident": "12", "num": -4, "level": 0}])", R"([{"ident": "12", "num": 0, "level": 0}])"},
        {"boosters", R"([{"ident": "12", "num": 1, "level": 4294967297}])",
         R"([{"ident": "12", "num": 1, "level": 2147483647}])"},
        {"unseenUnlocks", R"([{"type": "hat", "ident": "x"}, {"type": "location"}, 5, {"type": "boss", "ident": 7},
                              {"type": "booster", "ident": "12"}])",
         R"([{"type": "booster", "ident": "12"}])"},
    };
    for (const auto& [key, given, kept] : cases) {
        // Each on a new player: the player's own levels never go down, so one case would hide the next.
        const TestWorld fresh(CONFIG);
        // One key alone is given, so the outcome can't depend on other parts of the state.
        fresh.god->readExternal(Value::object({{key, json(given)}}));
        EXPECT_EQ(fresh.god->toExternal()[key], json(kept)) << key << " " << given;
    }
}

TEST_F(Player, TheOwnLevelsReadTheBestOfWhatTheyHoldAndWhatTheyAreGiven) {
    // "held" is read first, "given" second into the same player, and "kept" is the level list
    // written after both.
    struct Case {
        const char* what;
        const char* held;
        const char* given;
        const char* kept;
    };
    // Points and stars are compared separately, but attempts follow the points. In the third case
    // 9000 points with 1 star and 3 attempts meet 3000 points with 3 stars and 0 attempts, which
    // gives 9000, 3 and 3. The same rule joins two mentions in a single list: 5000 with 1 star and
    // 100 with 3 stars become 5000 with 3. A pass also opens the next level, which explains the
    // extra empty record at the end of some results.
    const Case cases[] = {
        {"an older record takes no win, score or star away",
         R"([{"ident": "1", "points": 9000, "starsNum": 3}, {"ident": "2", "points": 7000, "starsNum": 2},
             {"ident": "3", "points": 6000, "starsNum": 1}])",
         R"([{"ident": "1", "points": 3060, "starsNum": 1}, {"ident": "2", "points": 0, "starsNum": 0}])",
         R"([{"ident": "1", "points": 9000, "starsNum": 3, "attempts": 0}, {"ident": "2", "points": 7000, "starsNum": 2, "attempts": 0},
             {"ident": "3", "points": 6000, "starsNum": 1, "attempts": 0}, {"ident": "4", "points": 0, "starsNum": 0, "attempts": 0}])"},
        {"a newer record adds what it has won, with its own losses",
         R"([{"ident": "1", "points": 100, "starsNum": 1, "attempts": 2}, {"ident": "2", "attempts": 4}])",
         R"([{"ident": "1", "points": 500, "starsNum": 2, "attempts": 0}, {"ident": "2", "points": 800, "starsNum": 1, "attempts": 0}])",
         R"([{"ident": "1", "points": 500, "starsNum": 2, "attempts": 0}, {"ident": "2", "points": 800, "starsNum": 1, "attempts": 0},
             {"ident": "3", "points": 0, "starsNum": 0, "attempts": 0}])"},
        {"the better score and the better stars are each kept, and the losses go with the score",
         R"([{"ident": "1", "points": 9000, "starsNum": 1, "attempts": 3}, {"ident": "2", "attempts": 1}])",
         R"([{"ident": "1", "points": 3000, "starsNum": 3, "attempts": 0}, {"ident": "2", "attempts": 5}])",
         R"([{"ident": "1", "points": 9000, "starsNum": 3, "attempts": 3}, {"ident": "2", "points": 0, "starsNum": 0, "attempts": 5}])"},
        {"a level named twice is read as its best", "[]",
         R"([{"ident": "1", "points": 9000, "starsNum": 3}, {"ident": "1", "points": 0, "starsNum": 0},
             {"ident": "2", "points": 5000, "starsNum": 1}, {"ident": "2", "points": 100, "starsNum": 3}])",
         R"([{"ident": "1", "points": 9000, "starsNum": 3, "attempts": 0}, {"ident": "2", "points": 5000, "starsNum": 3, "attempts": 0},
             {"ident": "3", "points": 0, "starsNum": 0, "attempts": 0}])"},
        {"keys left out, amounts out of range and unknown levels change nothing",
         R"([{"ident": "1", "points": 900, "starsNum": 2, "attempts": 1}])",
         R"([{"ident": "1"}, {"ident": "1", "points": -5, "starsNum": -1, "attempts": -2}, {"ident": "nowhere", "points": 1}])",
         R"([{"ident": "1", "points": 900, "starsNum": 2, "attempts": 1}, {"ident": "2", "points": 0, "starsNum": 0, "attempts": 0}])"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const TestWorld fresh(CONFIG);
        fresh.god->readExternal(Value::object({{"levels", json(test.held)}}));
        fresh.god->readExternal(Value::object({{"levels", json(test.given)}}));
        EXPECT_EQ(fresh.god->toExternal()["levels"], json(test.kept));
    }

    // A friend's list says where the friend stands now.
    UserData* ann = addUser("ann", R"({"levels": [{"ident": "1", "points": 900, "starsNum": 2}]})");
    // A friend's lower score replaces the higher one, the opposite of the rule for the player's
    // own levels tested above.
    ann->readExternal(json(R"({"levels": [{"ident": "1", "points": 300, "starsNum": 1}]})"));
    EXPECT_EQ(ann->levels()->pointsOn(*level(1)->proto()), 300);
}

} // namespace

} // namespace vavar
