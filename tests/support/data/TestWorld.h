#pragma once

#include "gamePlatform/data/WorldData.h"

namespace vavar {

/// A world with its local player, whose id is "me". It needs a scheduler only for what asks the time.
struct TestWorld {
    /// Levels 1 to 30, five lives, and whatever the JSON object adds or replaces.
    explicit TestWorld(std::string_view configuration = "{}");

    /// The configuration and the new player of the built package.
    [[nodiscard]] static TestWorld packaged();

    /// Gives the player one star on every level up to that one.
    void passLevels(int last) const;
    /// Adds a player who is not the local one, and has it read that JSON object.
    UserData* addUser(std::string_view id, std::string_view state = "{}") const;

    [[nodiscard]] UserLevelData* level(int number) const {
        return god->levels()->getLevelByIdent(std::to_string(number));
    }

    Ref<WorldData> world = make<WorldData>();
    Ref<UserData> god = make<UserData>(true);
};

/// Parses a test's JSON literal, and throws if it is malformed.
[[nodiscard]] Value json(std::string_view text);

/// A record of "map_protos" that places the levels of that range.
[[nodiscard]] Value mapWithLevels(std::string_view ident, int first, int last);

} // namespace vavar
