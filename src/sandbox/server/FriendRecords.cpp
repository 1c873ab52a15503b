/*
 * Invents each friend's progress from a generator seeded with the friend's id, so nothing about a
 * friend needs to be stored. `levelsOf` draws the scores; `recordOf` sets them into a copy of a
 * new player's state, while `textOf` writes the same members straight as JSON, so the two must
 * stay in step. Thresholds, the new player's state and its shared text are read or built on first
 * use and then kept.
 */
#include "sandbox/server/FriendRecords.h"

#include "gamePlatform/data/level/LevelPrototypeConfigJSON.h"
#include "runtime/base/Json.h"
#include "runtime/base/Numbers.h"
#include "runtime/base/Random.h"
#include "runtime/io/Gzip.h"

#include <fmt/core.h>

namespace vavar {

namespace {

constexpr std::array FALLBACK_THRESHOLDS{1000, 2000, 3000};
/// How far above its star's threshold a score may lie.
constexpr double MOST_EXCESS = 0.2;
constexpr int SCORE_STEP = 10;
/// Losses since the last win.
constexpr int MOST_ATTEMPTS = 4;

std::array<int, 3> readThresholds(const Directory& package, int level) {
    // Level 7 is read from "/data/levels/007.xml"; despite the ending, the content is parsed as
    // JSON.
    auto text = package.read(fmt::format("/data/levels/{:03}.xml", level));
    if (text && isGzip(*text)) {
        text = gunzip(*text);
    }
    // A failed read or unpacking is carried on as a failure, so the one test below covers these
    // and a failed parse.
    const auto config = text ? LevelPrototypeConfigJSON::parse(*text) : text.failure();
    if (!config) {
        return FALLBACK_THRESHOLDS;
    }
    const auto stars = (*config)->stars();
    return {stars.star1, stars.star2, stars.star3};
}

} // namespace

std::pair<ValueArray, int> FriendRecords::levelsOf(const Neighbour& neighbour) {
    // The order of the draws is part of the result: one more or one fewer changes the scores that
    // follow.
    Random luck(toInt64(parseNumber(neighbour.id)));
    ValueArray levels;
    int allStars = 0;
    for (int level = 1; level < neighbour.level; ++level) {
        const Thresholds& thresholds = thresholdsOf(level);
        const int star = luck.below(static_cast<int>(thresholds.size()));
        // The integer division cuts the excess to a step of ten: threshold 2000 and a draw of
        // 0.137 give 274, then 270, so 2270 points.
        const int excess = toInt32(thresholds[star] * luck.between(0, MOST_EXCESS)) / SCORE_STEP * SCORE_STEP;
        const int points = thresholds[star] + excess;
        // Counted anew, since the excess may pass the next threshold: with 1000, 1100 and 1200, a
        // score of 1150 from the first earns two stars.
        const auto stars = std::ranges::count_if(thresholds, [points](int threshold) { return points >= threshold; });
        levels.push_back(Value::object({{"ident", std::to_string(level)},
                                        {"points", points},
                                        {"starsNum", stars},
                                        {"attempts", luck.below(MOST_ATTEMPTS)}}));
        allStars += static_cast<int>(stars);
    }
    // The level that the friend has reached but not won, so a friend at level 1 has this entry
    // alone.
    levels.push_back(Value::object({{"ident", std::to_string(neighbour.level)},
                                    {"points", 0},
                                    {"starsNum", 0},
                                    {"attempts", luck.below(MOST_ATTEMPTS)}}));
    return {std::move(levels), allStars};
}

Value FriendRecords::recordOf(const Neighbour& neighbour) {
    auto [levels, allStars] = levelsOf(neighbour);
    // The rest of a saved state, as a player who has played so far would have it.
    Value record = newPlayer();
    record.set("id", neighbour.id);
    record.set("stars", allStars);
    record.set("levels", std::move(levels));
    return record;
}

std::string FriendRecords::textOf(const Neighbour& neighbour, Milliseconds lastLoginTime) {
    if (!_sameInAll) {
        Value same = newPlayer();
        // These are written for each record below; left in, they would appear twice.
        for (const char* key : {"id", "stars", "levels", "lastLoginTime"}) {
            same.erase(key);
        }
        const std::string text = toJson(same);
        // The members without their braces, ready for the record's own.
        _sameInAll = same.size() == 0 ? std::string() : text.substr(1, text.size() - 2) + ",";
    }
    auto [levels, allStars] = levelsOf(neighbour);
    return fmt::format(R"({{{}"id":{},"stars":{},"levels":{},"lastLoginTime":{}}})", *_sameInAll, toJson(neighbour.id),
                       allStars, toJson(Value(std::move(levels))), lastLoginTime);
}

const Value& FriendRecords::newPlayer() {
    if (!_newPlayer) {
        const auto text = _package.read("/data/state.json");
        const auto state = text ? parseJson(*text) : text.failure();
        // A state that is missing or no object counts as empty, and that too is kept.
        _newPlayer = state && state->isObject() ? *state : Value::object({});
    }
    return *_newPlayer;
}

const FriendRecords::Thresholds& FriendRecords::thresholdsOf(int level) {
    if (!_thresholds.contains(level)) {
        _thresholds[level] = readThresholds(_package, level);
    }
    // The reference stays valid as more levels are added, since a map's nodes do not move.
    return _thresholds[level];
}

} // namespace vavar
