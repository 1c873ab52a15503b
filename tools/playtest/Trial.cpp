/*
 * Plans the seeds of all plays first, plays them on several threads, then folds them into one
 * result. One vector carries the data through: `planPlays` sets the seeds, each worker writes
 * outcomes into the elements it claims, and `summarise` reads them once the workers have been
 * joined.
 */
#include "playtest/Trial.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace vavar::match3 {

namespace {

struct Play {
    std::uint64_t boardSeed = 0;
    std::uint64_t botSeed = 0;
    Outcome outcome = Outcome::PLAYING;
    int score = 0;
    int stars = 0;
    int turns = 0;
};

std::vector<Play> planPlays(const TrialOptions& options) {
    Random seeds(options.seed);
    std::vector<Play> plays(static_cast<std::size_t>(options.plays));
    for (Play& play : plays) {
        // The order of these draws is part of what a seed means: swapping them, or adding one,
        // changes the games that a given seed yields.
        play.boardSeed = seeds.nextBits();
        play.botSeed = seeds.nextBits();
    }
    return plays;
}

void runPlay(HeadlessGame& game, const LevelFile& level, Bot::Style style, Play& play) {
    Bot bot(style, play.botSeed);
    game.open(level, play.boardSeed);
    play.outcome = game.playOut(bot);
    play.score = game.session().currentScore;
    play.stars = game.session().currentStars;
    play.turns = game.root().state().turnsMade;
}

void runPlays(const Value& config, const LevelFile& level, const TrialOptions& options, std::span<Play> plays) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        HeadlessGame game(config);
        // The atomic counter hands out each index once, so no two workers write to the same play
        // and `plays` needs no lock.
        for (std::size_t index = next++; index < plays.size(); index = next++) {
            runPlay(game, level, options.bot, plays[index]);
        }
    };
    // Declared after `next` and `work`, so it is destroyed first: its threads are joined while
    // what they refer to still exists.
    std::vector<std::jthread> workers;
    // Without the lower bound, a negative count would become a huge size in the cast.
    workers.reserve(static_cast<std::size_t>(std::max(0, std::min(options.jobs, options.plays))));
    for (int job = 0; job < std::min(options.jobs, options.plays); ++job) {
        workers.emplace_back(work);
    }
}

// Takes a copy, as it sorts. Ten values at 50 percent give index 5, the sixth smallest. `percent`
// must stay below 100, or the index would reach the size.
int percentile(std::vector<int> values, std::size_t percent) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() * percent / 100];
}

TrialResult summarise(std::span<const Play> plays, Seconds elapsed) {
    TrialResult result{.plays = static_cast<int>(plays.size())};
    std::vector<int> scores;
    std::vector<int> winScores;
    std::vector<int> winTurns;
    double moves = 0;
    for (const Play& play : plays) {
        moves += play.turns;
        scores.push_back(play.score);
        result.stuck += play.outcome == Outcome::STUCK ? 1 : 0;
        if (play.outcome == Outcome::WON) {
            ++result.wins;
            ++result.stars[static_cast<std::size_t>(play.stars)];
            winScores.push_back(play.score);
            winTurns.push_back(play.turns);
            const auto turns = static_cast<std::size_t>(play.turns);
            // Only ever grows: a win in 7 turns needs 8 entries, and a later one in 5 leaves them
            // in place.
            result.winsByTurn.resize(std::max(result.winsByTurn.size(), turns + 1));
            ++result.winsByTurn[turns];
        }
    }
    result.medianScore = percentile(scores, 50);
    result.winScores = {percentile(winScores, 10), percentile(winScores, 50), percentile(winScores, 90)};
    result.winTurns = percentile(winTurns, 50);
    // `moves` counts lost and stuck plays too, and `elapsed` includes the building of each
    // worker's game.
    result.movesPerSecond = moves / elapsed;
    return result;
}

} // namespace

TrialResult runTrial(const Value& config, const LevelFile& level, const TrialOptions& options) {
    std::vector<Play> plays = planPlays(options);
    const auto start = std::chrono::steady_clock::now();
    runPlays(config, level, options, plays);
    const std::chrono::duration<Seconds> elapsed = std::chrono::steady_clock::now() - start;
    return summarise(plays, elapsed.count());
}

} // namespace vavar::match3
