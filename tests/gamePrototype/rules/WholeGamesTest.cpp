/*
 * Plays complete games with a bot and checks them against rules that hold for any layout, instead
 * of expecting particular moves. A seeded generator makes odd levels; after each settled swap the
 * helpers compare cells with items, look for holes that should have been filled, and recount the
 * goals from the log. Two more tests replay one seed at different frame steps and rank the bots
 * over batches of trials. The helpers' ASSERT macros leave only the helper itself, so the calls
 * sit inside ASSERT_NO_FATAL_FAILURE, which ends the test too.
 */
#include "Table.h"

#include "gamePrototype/GameLogicEvent.h"
#include "playtest/Package.h"
#include "playtest/Trial.h"

namespace vavar::match3 {

namespace {

// The same generator state gives the same level, because braced lists evaluate from left to right
// and the draws so keep one order. Adding, removing or moving a draw changes the level of every
// seed.
Layout randomLayout(Random& random) {
    static constexpr std::array ODD_CELLS{"-",  "#",  "?*", "?**", "?~", "?~~", "?g", "L1",
                                          "L3", "B2", "C",  "N",   "S",  "T4",  "_"};
    Layout layout{.goals = {{"monster", 1, 15 + random.below(40)}, {"Ladybug", 1, random.below(2)}}};
    for (int y = 0; y < BOARD_SIZE; ++y) {
        std::string& row = layout.rows.emplace_back();
        for (int x = 0; x < BOARD_SIZE; ++x) {
            // The top row is plain "?+" throughout. Below it about one cell in four takes an odd
            // code and the others are "?".
            row += y == 0 ? "?+" : random.below(4) == 0 ? random.pick(ODD_CELLS) : "?";
            // The bottom row gets "v" appended to whatever code was chosen, so "?" becomes "?v";
            // the space separates the cells.
            row += y == BOARD_SIZE - 1 ? "v " : " ";
        }
    }
    // The order of the goals matters: expectGoalsAddUp compares the progress with gems, ladybugs
    // and ingredients in this sequence.
    layout.goals.push_back({"Ingredient", 1, random.below(3)});
    // The 12 moves appear again as a number in RandomLevelsStaySoundAtEveryQuietPoint, which
    // expects 12 - swaps to be left; change both together.
    layout.settings = Value::object({{"move", 12},
                                     {"gray_prob", random.below(15)},
                                     {"ingredientStep", 4},
                                     {"spiderCount", random.below(2)},
                                     {"spiderStep", 3}});
    Value items = layout.toConfig()["items"];
    items.set("6", Value::object());
    items.set("7", Value::object({{"enabled", true}, {"probability", random.below(4)}}));
    items.set("8", Value::object({{"enabled", true}, {"probability", random.below(5)}}));
    layout.settings.set("items", items);
    return layout;
}

// Checks both directions. Each item's cell must name that item, so no two items share a cell, and
// the equal totals then leave no full cell without an item.
void expectCellsAndItemsAgree(const LevelModel& board) {
    for (const Item& item : board.items) {
        ASSERT_EQ(board.cellOf(item).itemId, item.id);
        ASSERT_TRUE(board.cellOf(item).isTypeForItem() || board.cellOf(item).isFrozen());
    }
    ASSERT_EQ(std::ranges::count_if(board.cells(), &Cell::isFull), board.items.length());
}

// An empty cell is acceptable only where nothing could drop into it. For the cell (3, 5) the
// candidates are (2, 4), (3, 4) and (4, 4); a blocked item above does not count, and positions off
// the board give null.
void expectNoReachableHole(const LevelModel& board) {
    for (const Cell* cell : board.cells()) {
        if (!cell->isTypeForItem() || cell->isFull()) {
            continue;
        }
        ASSERT_FALSE(cell->source);
        for (const int side : {-1, 0, 1}) {
            const Cell* above = board.getCell(cell->indexX + side, cell->indexY - 1);
            ASSERT_FALSE(above && above->isFull() && !above->blocked()) << cell->indexX << "," << cell->indexY;
        }
    }
}

int countLadybugs(const LevelModel& board) {
    return static_cast<int>(std::ranges::count(board.cells(), CellType::LADYBUG, &Cell::type));
}

void expectGoalsAddUp(Table& table, int ladybugsAtStart) {
    const LevelModel& board = table.board();
    int gems = 0;
    // Recounts gems from the history, independently of the session's own tally. A removed gem with
    // a counter of 2 is worth 1 + 2 = 3.
    for (const Log& log : board.logger) {
        for (const LogItem& entry : log.items) {
            gems += log.isRemoval() && entry.action == ItemAction::NONE && entry.graphicId == 1 ? 1 + entry.count : 0;
        }
    }
    const auto ingredientsAbout = static_cast<int>(std::ranges::count_if(board.items, &Item::isIngredient));
    // Ingredients that are neither waiting to enter nor lying on the board have left it. With a
    // goal of 2, one waiting and none on the board, 1 is out.
    const int ingredientsOut = table.session().tasks.get(3)->count - board.ingredientLeft - ingredientsAbout;
    ASSERT_EQ(table.progress(), (std::vector{gems, ladybugsAtStart - countLadybugs(board), ingredientsOut}));
}

void useSomeBooster(Table& table, Random& random) {
    static constexpr std::array REGIMES{Regime::ADD_COUNTER, Regime::REMOVE_ITEM, Regime::MAGNIT};
    const Regime regime = random.pick(REGIMES);
    table.select(regime);
    if (regime != Regime::ADD_COUNTER) {
        // A separate statement fixes the order of the two draws. Within one call the order in
        // which arguments are evaluated is unspecified, so the same seed could give another cell.
        const int x = random.below(BOARD_SIZE);
        table.tap(regime == Regime::MAGNIT ? LevelEvent::BOOSTER_MAGNIT : LevelEvent::BOOSTER_REMOVE_ITEM, x,
                  random.below(BOARD_SIZE));
    }
    table.tapBackground();
}

TEST(WholeGames, RandomLevelsStaySoundAtEveryQuietPoint) {
    Table table;
    std::map<Outcome, int> endings;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        Random random(seed);
        Bot bot(Bot::Style::GREEDY, seed);
        table.open(randomLayout(random), seed);
        // Ladybugs already counted as progress when open() returns are added back, so the later
        // subtraction still starts from the full number.
        const int ladybugs = countLadybugs(table.board()) + table.progress()[1];

        Outcome outcome = Outcome::PLAYING;
        for (int swaps = 1; outcome == Outcome::PLAYING; ++swaps) {
            // A booster costs no turn, since the checks below count turns by swaps alone. It can
            // end the game, though, and then no further swap may be chosen.
            if (swaps % 4 == 0) {
                useSomeBooster(table, random);
                if (outcome = table.game.settle(); outcome != Outcome::PLAYING) {
                    break;
                }
            }
            const auto swap = bot.chooseSwap(table.board(), table.session());
            ASSERT_TRUE(swap);
            table.game.swipe(*swap);
            outcome = table.game.settle();
            ASSERT_EQ(table.root().state().turnsMade, swaps);
            // The moves drop to 0 with the end of the game, even after an early win: winning on
            // swap 5 leaves 0, not 7.
            ASSERT_EQ(table.session().moves, outcome == Outcome::PLAYING ? 12 - swaps : 0);
            ASSERT_NO_FATAL_FAILURE(expectCellsAndItemsAgree(table.board()));
            ASSERT_NO_FATAL_FAILURE(expectNoReachableHole(table.board()));
            ASSERT_NO_FATAL_FAILURE(expectGoalsAddUp(table, ladybugs));
        }

        // Gives whatever follows the outcome a minute to happen before the journal is read.
        table.game.time().scheduler().frames().advance(60);
        EXPECT_EQ(outcome == Outcome::WON, table.session().tasksDone());
        // The bool compares as 1 or 0, so the event must occur exactly once after a win and not at
        // all otherwise.
        EXPECT_EQ(table.journal->count(GameLogicEvent::END_GAME), outcome == Outcome::WON);
        EXPECT_EQ(table.journal->count(GameLogicEvent::BUBBLES_ZERO), outcome == Outcome::OUT_OF_MOVES);
        ++endings[outcome];
    }
    // Guards the generator as much as the game: if nearly all levels ended the same way, the
    // checks above would cover little.
    EXPECT_EQ(endings[Outcome::STUCK], 0);
    EXPECT_GT(endings[Outcome::WON], 5);
    EXPECT_GT(endings[Outcome::OUT_OF_MOVES], 5);
}

TEST(WholeGames, OneSeedGivesOneGameAtAnyFrameRate) {
    const auto play = [](std::optional<Seconds> frame) {
        Random random(7);
        Bot bot(Bot::Style::GREEDY, 7);
        Layout layout = randomLayout(random);
        layout.goals = {{"monster", 1, 25}};
        Table table(layout, 7);
        // Without a frame step this loop is skipped and playOut plays the whole game. With one,
        // the game is finished here in steps of that length, and playOut only reports the result.
        while (frame && !table.session().isFinish) {
            if (table.session().enabled) {
                table.game.swipe(*bot.chooseSwap(table.board(), table.session()));
            }
            table.game.time().scheduler().frames().advance(*frame);
        }
        EXPECT_EQ(table.game.playOut(bot), Outcome::WON);
        return Value::array({table.session().data(), table.board().items.data()});
    };
    const Value unseen = play(std::nullopt);
    EXPECT_EQ(play(1.0 / 60), unseen);
    // A step of 0.37 seconds spans about 22 frames of a sixtieth, so many events fall due within
    // one advance.
    EXPECT_EQ(play(0.37), unseen);
}

TEST(WholeGames, TheBotsRankAsNamedWhateverTheJobs) {
    const Value config = *loadModuleConfig();
    const Layout layout{std::vector<std::string>(BOARD_SIZE, "?^ ?^ ?^ ?^ ?^ ?^ ?^ ?^"),
                        {{"monster", 1, 30}},
                        Value::object({{"move", 8}})};
    const LevelFile level = *LevelFile::read("test", layout.toConfig());
    const auto trial = [&](Bot::Style bot, int jobs) { return runTrial(config, level, {30, 1, bot, jobs}); };
    const TrialResult greedy = trial(Bot::Style::GREEDY, 1);
    EXPECT_GT(greedy.wins, trial(Bot::Style::RANDOM, 2).wins);
    EXPECT_GT(trial(Bot::Style::RANDOM, 2).medianScore, trial(Bot::Style::WORST, 2).medianScore);
    // One job and three jobs must give identical scores, so the split of the work must not
    // influence any game.
    EXPECT_EQ(trial(Bot::Style::GREEDY, 3).winScores, greedy.winScores);
}

} // namespace

} // namespace vavar::match3
