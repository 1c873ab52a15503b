#pragma once

#include "gamePlatform/data/proto/LevelPrototypeData.h"

#include <optional>
#include <unordered_map>

namespace vavar {

class UserData;

/// Where the local player's friends stand on the map, gathered for every level in one pass over the
/// friends and kept until something in the world changes. A map asks for each of its levels, and
/// asking friend by friend for each one would cost the levels times the friends.
class FriendsOnLevels {
public:
    /// The friends who have unlocked the level and not passed it, in the order of the player's app
    /// friends.
    [[nodiscard]] const std::vector<Ref<UserData>>& stuckOn(const UserData& player, const LevelPrototypeData* level);
    /// The best score of a friend who has passed the level; 0 when none has.
    [[nodiscard]] int bestScoreOn(const UserData& player, const LevelPrototypeData* level);

    void forget() { _levels.reset(); }
    [[nodiscard]] bool isGathered() const { return _levels.has_value(); }

private:
    struct Level {
        std::vector<Ref<UserData>> stuck;
        int bestScore = 0;
    };
    using Levels = std::unordered_map<const LevelPrototypeData*, Level>;

    const Level& levelOf(const UserData& player, const LevelPrototypeData* level);
    [[nodiscard]] static Levels gather(const UserData& player);

    std::optional<Levels> _levels;
};

} // namespace vavar
