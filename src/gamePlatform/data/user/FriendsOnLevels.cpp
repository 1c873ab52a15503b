#include "gamePlatform/data/user/FriendsOnLevels.h"

#include "gamePlatform/data/WorldData.h"

namespace vavar {

namespace {

bool isPassed(const UserData& user, const LevelPrototypeData* level) {
    return user.levels()->pointsOn(*level) > 0;
}

} // namespace

const std::vector<Ref<UserData>>& FriendsOnLevels::stuckOn(const UserData& player, const LevelPrototypeData* level) {
    return levelOf(player, level).stuck;
}

int FriendsOnLevels::bestScoreOn(const UserData& player, const LevelPrototypeData* level) {
    return levelOf(player, level).bestScore;
}

const FriendsOnLevels::Level& FriendsOnLevels::levelOf(const UserData& player, const LevelPrototypeData* level) {
    static const Level NOBODY;
    if (!_levels) {
        _levels = gather(player);
    }
    const auto found = _levels->find(level);
    return found == _levels->end() ? NOBODY : found->second;
}

// A level is unlocked when the one before is passed, or when there is none before. So a friend is
// stuck on each level that follows a passed one and is not passed itself, and on the first level
// when that is not passed; a level without a record has not been passed.
FriendsOnLevels::Levels FriendsOnLevels::gather(const UserData& player) {
    Levels levels;
    const WorldData* world = player.worldData();
    const LevelPrototypeData* first = world ? world->levelPrototypes()->getProtoByNumber(1) : nullptr;
    if (!first) {
        return levels;
    }
    std::unordered_map<const LevelPrototypeData*, const LevelPrototypeData*> nextOf;
    for (const std::string& id : player.appFriendsIDs()) {
        const Ref<UserData> user = world->getUserById(id);
        if (!user) {
            continue;
        }
        if (!isPassed(*user, first)) {
            levels[first].stuck.push_back(user);
        }
        user->levels()->forEachPassed([&](const LevelPrototypeData& passed, int points) {
            int& best = levels[&passed].bestScore;
            best = std::max(best, points);
            // A level finds the next by its number, once for the whole crowd.
            const auto [known, isNew] = nextOf.try_emplace(&passed, nullptr);
            if (isNew) {
                known->second = passed.next();
            }
            if (const LevelPrototypeData* next = known->second; next && !isPassed(*user, next)) {
                levels[next].stuck.push_back(user);
            }
        });
    }
    return levels;
}

} // namespace vavar
