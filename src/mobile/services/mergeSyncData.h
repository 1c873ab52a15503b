#pragma once

#include "mobile/social/FacebookSyncData.h"

namespace vavar {

class WorldData;

/// Reads a complete synchronisation into the world: the friends become users, and the player gets
/// the server's levels, the social profile and the lists of friends.
void mergeSyncData(WorldData& world, const FacebookSyncData& data);

} // namespace vavar
