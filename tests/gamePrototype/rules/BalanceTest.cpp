/*
 * Checks how level files and module settings turn into the data that the rules use. A layout is
 * turned into a level config, which is either read as a file, to see what is refused, or loaded
 * into a level, to see what is kept. The easing test follows the start weights from such a level
 * to the colour shares of an opened board. Module settings are shared by the whole process, so
 * tests that depend on them apply the config first.
 */
#include "Table.h"

#include "gamePrototype/balance/BalanceUtils.h"
#include "gamePrototype/settings/Catalogues.h"
#include "gamePrototype/settings/ConstantsVO.h"
#include "gamePrototype/settings/EffectVO.h"
#include "gamePrototype/settings/Settings.h"
#include "playtest/Package.h"
#include "runtime/base/Log.h"

namespace vavar::match3 {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(LevelFiles, AreRefusedWithTheFileAndTheKey) {
    // Spoils one thing in a valid config and returns the refusal. The untouched config must give
    // an empty error, which proves that each later message comes from the change made to it.
    const auto refusal = [](void (*spoil)(Value&)) {
        Value config = Layout{{"T1"}}.toConfig();
        spoil(config);
        return LevelFile::read("007.xml", config).error();
    };
    EXPECT_EQ(refusal([](Value&) {}), "");
    EXPECT_EQ(refusal([](Value& level) { level.at("stars").editItems().pop_back(); }),
              R"(007.xml: "stars" must list three scores)");
    EXPECT_EQ(refusal([](Value& level) { level.at("cells").erase("3_5"); }), R"(007.xml: "cells" lacks "3_5")");
    // Rows are counted from 0 to 7, so 8 is the first one off the board.
    EXPECT_EQ(refusal([](Value& level) { level.at("cells").at("0_0").set("parentBlockY", 8); }),
              R"(007.xml: the "parentBlockY" of cell "0_0" is off the board)");
    EXPECT_EQ(refusal([](Value& level) { level.at("cells").at("0_0").set("blockCounter", 1e9); }),
              R"(007.xml: the "blockCounter" of cell "0_0" is too large)");
    // The lowest int is refused although it would fit, and so is the highest one for "move" below.
    EXPECT_EQ(refusal([](Value& level) { level.at("tasks").at("0").set("count", -0x1p31); }),
              R"(007.xml: the "count" of "tasks" is out of range)");
    EXPECT_EQ(refusal([](Value& level) { level.set("move", 0x1p31 - 1); }), R"(007.xml: "move" is out of range)");
    EXPECT_EQ(refusal([](Value& level) { level.set("spiderCount", -0x1p31); }),
              R"(007.xml: "spiderCount" is out of range)");
    EXPECT_THAT(LevelFile::parse("007.xml", "{\"move\":").error(), HasSubstr("007.xml: "));
}

// Loads two levels into one object. The "none" goal disappears and the three others are numbered
// afresh from 0, while the two ingredient goals add up to 6 + 4 = 10. The border colour and gray
// probability of the first level must not survive, and the width stays 8 whatever the file says.
TEST(LevelFiles, DropEmptyGoalsAndReplaceTheLevelBefore) {
    BalanceLevel level;
    level.updateData(Layout{{}, {{"Spider"}}, Value::object({{"borderColor", 255}, {"gray_prob", 5}})}.toConfig());
    level.updateData(
        Layout{{}, {{"none", 0}, {"Ingredient", 1, 6}, {"Candy"}, {"Ingredient", 1, 4}}, Value::object({{"width", 10}})}
            .toConfig());
    EXPECT_THAT(level.tasks.keys(), ElementsAre("0", "1", "2"));
    EXPECT_THAT(level.counterIds, ElementsAre(CounterId{1, ItemAction::COLORER}));
    EXPECT_EQ(level.getTaskForItem(COLORER_KIND), level.tasks.get(1));
    EXPECT_EQ(std::tuple(level.ingredientCount, level.width, level.grayProb), std::tuple(10, 8, 0));
    EXPECT_TRUE(std::isnan(level.borderColor));
}

TEST(Easing, MovesWeightToTheGoalsOfALostLevel) {
    applySettings(*loadModuleConfig());
    const auto eased = [](std::vector<Goal> goals, int lostPlays) {
        BalanceLevel level;
        level.updateData(Layout{{}, std::move(goals)}.toConfig());
        // Changes the weights of the level in place, which is why each call builds a new level.
        BalanceUtils::adjustStartProbability(level, lostPlays);
        std::vector<int> weights;
        std::ranges::transform(level.items, std::back_inserter(weights), &BalanceItem::probability);
        return weights;
    };
    const std::vector<Goal> goals{{"monster", 1, 10}, {"monster", 2, 10}, {"monster", 4, 10}};
    EXPECT_THAT(eased(goals, 0), ElementsAre(200, 200, 200, 200, 200));
    // The weights of the three goal colours rise from 200 to 265 and the two others fall to 101.
    // The sum becomes 3 * 265 + 2 * 101 = 997, the divisor expected on the board below.
    EXPECT_THAT(eased(goals, 75), ElementsAre(265, 265, 101, 265, 101));
    EXPECT_THAT(eased({{"monster", 1, 0}}, 5), ElementsAre(10, 10, 10, 10, 10));

    Table table;
    // Has to be set before the level is opened, because the board's colour shares are checked
    // right after opening.
    table.player->lostPlays = 75;
    table.open({{}, goals});
    EXPECT_NEAR(table.board().colors.graphicProb[0], 265.0 / 997, 1e-9);
}

TEST(Settings, ComeFromTheFileOrStayAtTheirDefaults) {
    // Must exist before the settings are applied, or complaints about the config would go
    // unnoticed.
    const LogCapture log;
    applySettings(*loadModuleConfig());
    EXPECT_THAT(log.lines(), testing::IsEmpty());
    EXPECT_EQ(constants().STARFX_TEXTURE_3, "drop3");
    EXPECT_EQ(EffectVO::animations.size(), 5U);
    EXPECT_EQ(EffectVO::forEvent(EffectVO::LEAF_END)[0].pathShort, "removeSmall");
    EXPECT_EQ(GemVO::GEMS.at("5").type, "Pear");
    EXPECT_EQ(MultiplierVO::getMultiplier(7)->amount, 1);
    EXPECT_EQ(MultiplierVO::getMultiplier(0), nullptr);

    // An empty config brings the defaults back and clears the tables, so nothing of the file
    // applied before may linger.
    applySettings(Value::object());
    EXPECT_EQ(constants().REMOVE_COMBINATION, 0.5);
    EXPECT_TRUE(EffectVO::EFFECTS.empty());
}

} // namespace

} // namespace vavar::match3
