/*
 * Feeds promotion lists to the game through the fake web and counts the banners that come up for
 * given triggers. The list is set before startQuietly, because it is fetched during start-up. The
 * tests cover which promotions qualify, that each is shown once, and what becomes of unreadable
 * answers and records. The platform is "ios_", so promotions for android must never appear.
 */
#include "ControllerTest.h"
#include "runtime/base/Log.h"
#include "runtime/base/Strings.h"

#include <fmt/core.h>

namespace vavar {
namespace {

class Promotions : public ControllerTest {
protected:
    static constexpr auto OFFERS = R"({"items": [
        {"item_id": "ios_level_end", "chance": 1, "minLevel": 9, "maxLevel": 11},
        {"item_id": "ios_lives_end", "chance": 1},
        {"item_id": "android_game_start", "chance": 1}]})";

    /// How many banners the triggers bring up.
    std::size_t fire(std::initializer_list<std::string_view> triggers) {
        // Counts this round alone, since `happened` would otherwise still hold earlier banners.
        happened.clear();
        for (const std::string_view trigger : triggers) {
            game().crossPromoController()->tryShowCrossPromo(trigger);
        }
        // A banner need not open within the trigger's own call, so some frames pass before the
        // count.
        phone.runFrames(31);
        return happened.size();
    }
};

TEST_F(Promotions, EachShowsOnceAndOneAtATime) {
    web.promotions = OFFERS;
    startQuietly();
    EXPECT_EQ(fire({"game_start"}), 0U);
    // Two promotions qualify, but only one comes up. The other is not used up and appears once the
    // first is closed and its trigger fires again.
    EXPECT_EQ(fire({"level_end", "lives_end"}), 1U);
    DialogManager::closeAllDialogsByClass(DialogBindings::CROSSPROMO_DIALOG);
    EXPECT_EQ(fire({"level_end"}), 0U);
    EXPECT_EQ(fire({"lives_end"}), 1U);
}

struct Shown {
    const char* promotion;
    bool shown;
};

class PromotionShown : public Promotions, public testing::WithParamInterface<Shown> {};

TEST_P(PromotionShown, OnlyWithinItsLevelsByItsChanceAndOnItsPlatform) {
    // The player has ten levels.
    web.promotions = fmt::format(R"({{"items": [{}]}})", GetParam().promotion);
    startQuietly();
    EXPECT_EQ(fire({"level_end"}), GetParam().shown ? 1U : 0U);
}

// Both level limits are exclusive: at level 10, a range of 9 to 11 fits, while a minimum or a
// maximum of 10 does not. The last two cases fail by a chance of zero and by the platform.
INSTANTIATE_TEST_SUITE_P(
    Promotions, PromotionShown,
    testing::Values(Shown{R"({"item_id": "ios_level_end", "chance": 1, "minLevel": 9, "maxLevel": 11})", true},
                    Shown{R"({"item_id": "ios_level_end", "chance": 1, "minLevel": 10})", false},
                    Shown{R"({"item_id": "ios_level_end", "chance": 1, "maxLevel": 10})", false},
                    Shown{R"({"item_id": "ios_level_end", "chance": 0})", false},
                    Shown{R"({"item_id": "android_level_end", "chance": 1})", false}));

TEST_F(Promotions, ABadAnswerIsAskedForAgainButNotWithoutANetwork) {
    // Valid JSON, but not the object that is expected.
    web.promotions = "[1, 2]";
    startQuietly();
    web.promotions = OFFERS;
    server->online = false;
    // Offline, the trigger must not ask again. Had it done so, the good answer would be there for
    // the next one.
    EXPECT_EQ(fire({"level_end"}), 0U);
    server->online = true;
    // This trigger only fetches the list, which comes too late for it; the one after shows the
    // banner.
    EXPECT_EQ(fire({"level_end"}), 0U);
    EXPECT_EQ(fire({"level_end"}), 1U);
}

TEST_F(Promotions, OnlyThePromotionsThatTheGameCanShowAreKept) {
    // A configuration serves every platform and game, and may hold records that cannot be read.
    std::string items = R"({"chance": 1}, "ios_lives_end", {"item_id": "ios_\ud83d", "chance": 1},
                           {"item_id": "ios_level_end", "chance": 1, "title": "\udc00"})";
    // Two thousand records for another platform, which must be dropped without a word in the log.
    // Among them are four with an empty "item_id", so that there are more broken records than the
    // log tells in full.
    for (int other = 0; other < 2000; ++other) {
        items += fmt::format(R"(, {{"item_id": "android_level_end_{}", "chance": 1, "banner": "{}"}})", other,
                             std::string(64, 'x'));
        items += other < 4 ? R"(, {"item_id": "", "chance": 1})" : "";
    }
    web.promotions = fmt::format(R"({{"lastUpdate": 17, "items": [{}]}})", items);
    // Begins before start-up, as the list is read and the messages are written there.
    const LogCapture log;
    startQuietly();
    // The broken ones are told as such, a few whole and the rest in one line; the others' are not.
    EXPECT_TRUE(
        log.contains(R"(A record of "cross_promo_config" without its "item_id" is passed over: "ios_lives_end")"));
    EXPECT_TRUE(log.contains(R"(2 more records of "cross_promo_config" were passed over)"));
    EXPECT_FALSE(log.contains("android_level_end"));
    // One record out of more than two thousand stays. Its title is half a surrogate pair, but that
    // does not cost it its place, because its "item_id" can be read.
    EXPECT_EQ(player().crossPromo()->items().size(), 1U);
    EXPECT_NE(player().crossPromo()->getById("ios_level_end"), nullptr);
    EXPECT_EQ(player().crossPromo()->lastUpdate(), 17);
    EXPECT_EQ(fire({"level_end"}), 1U);
}

} // namespace
} // namespace vavar
