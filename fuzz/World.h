#pragma once

#include "gamePlatform/data/WorldData.h"
#include "runtime/base/VirtualTime.h"

namespace vavar {

/// The packaged world, and a local player who has read nothing yet.
struct World {
    World();

    /// Asks of the player what the map and the mailbox ask, and checks that a save reads back.
    void usePlayer() const;

    VirtualTime time;
    Ref<WorldData> data = make<WorldData>();
    Ref<UserData> player = make<UserData>(true);
};

/// The player object of the packaged state.
[[nodiscard]] const Value& newPlayer();

} // namespace vavar
