// A level file. One that is accepted is opened and played for a few moves.

#include "Harness.h"
#include "gamePlatform/data/level/LevelPrototypeConfigJSON.h"
#include "playtest/HeadlessGame.h"
#include "playtest/Package.h"

#include <tuple>

namespace vavar {

namespace {

using namespace match3;

constexpr int MOVES = 6;
constexpr std::uint64_t SEED = 1;
/// A level of one colour rightly cascades for ever, so the board is not waited for.
constexpr Seconds TIME_PER_MOVE = 2.5;

void play(const LevelFile& level) {
    static const Value MODULE_CONFIG = *loadModuleConfig();
    HeadlessGame game(MODULE_CONFIG);
    Bot bot(Bot::Style::RANDOM, SEED);
    game.open(level, SEED);
    for (int move = 0; move < MOVES; ++move) {
        game.time().run(TIME_PER_MOVE);
        if (game.session().isFinish || !game.session().enabled) {
            continue;
        }
        if (const auto swap = bot.chooseSwap(game.board(), game.session())) {
            game.swipe(*swap);
        }
    }
}

} // namespace

void fuzz(std::string_view input) {
    if (const Result<LevelFile> level = LevelFile::parse("level", input)) {
        std::ignore = make<LevelPrototypeConfigJSON>(level->raw_config())->stars();
        play(*level);
    }
}

} // namespace vavar
