#include "gamePlatform/data/user/FriendsOnLevels.h"

#include "gamePlatform/data/WorldData.h"

namespace vavar {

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
    const WorldData* world = player.worldData();
    const LevelPrototypeData* first = world ? world->levelPrototypes()->getProtoByNumber(1) : nullptr;
    if (!first) {
        return {};
    }
    // Each level that the crowd has passed gets a place of its own when first met, and finds the
    // next level once, so that the rest of the pass over every friend's records looks up nothing.
    constexpr std::size_t NONE = SIZE_MAX;
    constexpr std::size_t UNKNOWN = SIZE_MAX - 1;
    struct Place {
        const LevelPrototypeData* level;
        std::size_t next = UNKNOWN;
        /// The last friend to have passed it, counted from 1.
        std::size_t passedBy = 0;
        Level friends;
    };
    std::vector<Place> places;
    std::unordered_map<const LevelPrototypeData*, std::size_t> placeOf;
    const auto placeFor = [&](const LevelPrototypeData* level) {
        const auto [found, isNew] = placeOf.try_emplace(level, places.size());
        if (isNew) {
            places.push_back({.level = level});
        }
        return found->second;
    };
    const auto nextOf = [&](std::size_t place) {
        if (places[place].next == UNKNOWN) {
            const LevelPrototypeData* next = places[place].level->next();
            places[place].next = next ? placeFor(next) : NONE;
        }
        return places[place].next;
    };

    const std::size_t firstPlace = placeFor(first);
    std::vector<std::size_t> passed;
    std::size_t ordinal = 0;
    for (const std::string& id : player.appFriendsIDs()) {
        const Ref<UserData> user = world->getUserById(id);
        if (!user) {
            continue;
        }
        ++ordinal;
        passed.clear();
        user->levels()->forEachPassed([&](const LevelPrototypeData& level, int points) {
            const std::size_t place = placeFor(&level);
            places[place].passedBy = ordinal;
            int& best = places[place].friends.bestScore;
            best = std::max(best, points);
            passed.push_back(place);
        });
        if (places[firstPlace].passedBy != ordinal) {
            places[firstPlace].friends.stuck.push_back(user);
        }
        for (const std::size_t place : passed) {
            if (const std::size_t next = nextOf(place); next != NONE && places[next].passedBy != ordinal) {
                places[next].friends.stuck.push_back(user);
            }
        }
    }

    Levels levels;
    for (Place& place : places) {
        if (place.passedBy > 0 || !place.friends.stuck.empty()) {
            levels.emplace(place.level, std::move(place.friends));
        }
    }
    return levels;
}

} // namespace vavar
