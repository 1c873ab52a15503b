#include "ControllerTest.h"
#include "runtime/base/Log.h"
#include "runtime/base/Strings.h"

namespace vavar {
namespace {

class Promotions : public ControllerTest {
protected:
    static constexpr auto OFFERS = R"({"items": [
        {"item_id": "ios_level_end", "chance": 1, "minLevel": 9, "maxLevel": 11},
        {"item_id": "ios_lives_end", "chance": 1},
        {"item_id": "ios_too_early", "chance": 1, "minLevel": 10},
        {"item_id": "ios_too_late", "chance": 1, "maxLevel": 10},
        {"item_id": "ios_unlucky", "chance": 0},
        {"item_id": "android_game_start", "chance": 1}]})";

    /// How many banners the triggers bring up.
    std::size_t fire(std::initializer_list<std::string_view> triggers) {
        happened.clear();
        for (const std::string_view trigger : triggers) {
            game().crossPromoController()->tryShowCrossPromo(trigger);
        }
        phone.runFrames(31);
        return happened.size();
    }
};

TEST_F(Promotions, EachShowsOnceAndOneAtATime) {
    web.promotions = OFFERS;
    startQuietly();
    EXPECT_EQ(fire({"too_early", "too_late", "unlucky", "game_start"}), 0U);
    EXPECT_EQ(fire({"level_end", "lives_end"}), 1U);
    DialogManager::closeAllDialogsByClass(DialogBindings::CROSSPROMO_DIALOG);
    EXPECT_EQ(fire({"level_end"}), 0U);
    EXPECT_EQ(fire({"lives_end"}), 1U);
}

TEST_F(Promotions, ABadAnswerIsAskedForAgainButNotWithoutANetwork) {
    web.promotions = "[1, 2]";
    startQuietly();
    web.promotions = OFFERS;
    server->online = false;
    EXPECT_EQ(fire({"level_end"}), 0U);
    server->online = true;
    EXPECT_EQ(fire({"level_end"}), 0U);
    EXPECT_EQ(fire({"level_end"}), 1U);
}

TEST_F(Promotions, OneThatCannotBeReadIsPassedOverAndTheOthersAreKept) {
    const LogCapture log;
    web.promotions = R"({"items": [{"chance": 1}, "ios_lives_end", {"item_id": "ios_\ud83d", "chance": 1},
                                   {"item_id": "ios_level_end", "chance": 1, "title": "\udc00"}]})";
    startQuietly();
    EXPECT_EQ(player().crossPromo()->items().size(), 1U);
    EXPECT_EQ(std::ranges::count_if(log.lines(), [](const auto& line) { return contains(line, "WARNING!"); }), 3);
    EXPECT_EQ(fire({"level_end"}), 1U);
}

} // namespace
} // namespace vavar
