/*
 * Drives the routing between modules by hand, without play. The tests ask `generators` for the
 * data of one module or hand `scriptManager` a message as a module would send it, then read the
 * returned data, the shared session, the event channels and the journal. Each test opens a level
 * on its Table first, since the data is made from that level.
 */
#include "Table.h"

#include "gamePrototype/modules/level_gui/LevelGuiModel.h"
#include "gamePrototype/modules/main/MainConfig.h"

namespace vavar::match3 {

namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

// Meant as the settings of a Layout, where the key `items` replaces the five default colours as a
// whole. A weight of 0 gives a disabled colour, and an empty list a level without colours.
Value weights(std::initializer_list<std::pair<int, int>> byKind) {
    Value items = Value::object();
    for (const auto& [kind, weight] : byKind) {
        items.set(std::to_string(kind), Value::object({{"enabled", weight > 0}, {"probability", weight}}));
    }
    return Value::object({{"items", items}});
}

MainConfig& mainOf(Table& table) {
    return table.root().module(Modules::MAIN)->config<MainConfig>();
}

TEST(Generators, GiveTheBoardTheSharesOfTheEnabledColours) {
    Table table({{}, {{"monster"}}, weights({{1, 10}, {2, 10}, {3, 20}, {4, 20}, {5, 20}, {6, 20}, {7, 0}})});
    MainConfig& main = mainOf(table);
    const auto board = std::get<LevelModuleData>(main.generators.execute(Modules::LEVEL, ModularData()));
    EXPECT_THAT(board.graphicIds, ElementsAre(1, 2, 3, 4, 5, 6));
    // Running sums over the total weight of 100: 10, 20, 40, 60, 80, 100. Colour 7 is disabled and
    // appears in neither list. Sums of fractions can be off in the last bits, hence DoubleEq.
    EXPECT_THAT(board.graphicProb, Pointwise(DoubleEq(), {0.1, 0.2, 0.4, 0.6, 0.8, 1.0}));
    EXPECT_FALSE(board.newStars);

    const auto star = ModularData::withModuleData(StarUpdate{2});
    EXPECT_EQ(std::get<LevelModuleData>(main.generators.execute(Modules::LEVEL, star)).newStars, 2);
    const Value own = Value::object({{"amount", 5}});
    EXPECT_EQ(std::get<Value>(main.generators.execute(Modules::MAIN, ModularData::withModuleData(own))), own);

    table.open({{}, {{"monster"}}, weights({})});
    const auto none = std::get<LevelModuleData>(main.generators.execute(Modules::LEVEL, ModularData()));
    EXPECT_THAT(none.graphicIds, IsEmpty());
    EXPECT_THAT(none.graphicProb, IsEmpty());
}

TEST(Generators, GiveTheHudTheHighestStarReached) {
    Table table;
    table.open({});
    MainConfig& main = mainOf(table);
    Session& session = main.gameModel.session;
    LevelGuiModel hud;
    // The default limits are 10000, 20000 and 30000, and meeting one exactly is enough: 19999
    // gives one star, 20000 gives two.
    for (const auto& [score, stars] :
         {std::pair(0, 0), std::pair(19999, 1), std::pair(20000, 2), std::pair(40000, 3)}) {
        session.currentScore = score;
        hud.updateData(std::get<Value>(main.generators.execute(Modules::LEVEL_GUI, ModularData())));
        EXPECT_EQ(hud.stars, stars) << score;
    }
    EXPECT_EQ(hud.movesTitle, "MOVES");
}

TEST(Router, RecordsEachSendersLastMessageAndMakesDataOnlyForOpenModules) {
    Table table;
    table.open({});
    MainConfig& main = mainOf(table);
    main.scriptManager.update(
        ModularData::forLogic(Logic::LEVEL_ENABLED).setOwnModule(Modules::LEVEL).setEnabled(false));
    // This message names no sender, so it must not replace the level's own: the entry for `level`
    // still says disabled.
    main.scriptManager.update(ModularData::forLogic(Logic::LEVEL_ENABLED).setEnabled(true));
    const ModularData& last = *main.gameModel.lastActions.get("level");
    EXPECT_EQ(std::tuple(last.logic, last.enabled), std::tuple(Logic::LEVEL_ENABLED, false));

    int updates = 0;
    table.root().channel(Modules::LEVEL).addEventListener(ModularEvent::UPDATE_MODULE, {&table, [&](Event&) {
                                                                                            ++updates;
                                                                                        }});
    main.scriptManager.update(ModularData::update(Modules::LEVEL));
    EXPECT_EQ(updates, 1);

    main.moduleManager.remove(Modules::LEVEL);
    // A marker. Opening a level with data changes the regime, as the next test shows, so UNSET has
    // to survive an update for a module that is gone.
    main.gameModel.session.regime = Regime::UNSET;
    main.scriptManager.update(ModularData::update(Modules::LEVEL));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(main.gameModel.session.regime, Regime::UNSET);
}

TEST(Router, RaisesModulesThatAreOpenAndClosesAllButTheMainOne) {
    Table table;
    table.open({});
    MainConfig& main = mainOf(table);
    main.gameModel.session.regime = Regime::UNSET;
    main.scriptManager.update(
        ModularData::open(Modules::LEVEL).setModuleData(*LevelFile::read("again", Layout{}.toConfig())));
    EXPECT_EQ(main.gameModel.session.regime, Regime::NONE);
    // Just the last three lines are compared, as others may come before them. Taking the journal
    // also empties it for the exact comparison after closing.
    const std::vector<std::string> opening = table.journal->take();
    EXPECT_THAT(std::vector(opening.end() - 3, opening.end()),
                ElementsAre("raise background", "raise level_gui", "raise level"));

    main.scriptManager.update(ModularData::close(Modules::MAIN));
    EXPECT_THAT(table.journal->take(), ElementsAre("close background", "close level_gui", "close level"));
    EXPECT_NE(table.root().module(Modules::MAIN), nullptr);
}

} // namespace

} // namespace vavar::match3
