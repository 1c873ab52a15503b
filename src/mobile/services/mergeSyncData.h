#pragma once

#include "gamePlatform/data/Fields.h"
#include "gamePlatform/data/OutsideRecords.h"
#include "mobile/social/FacebookSyncData.h"

#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace vavar {

class WorldData;

/// Reads a complete synchronisation into the world: the friends become users, and the player gets
/// the server's levels, the social profile and the lists of friends.
///
/// A crowd of friends takes a while to read, so the friends may be read a few at a time, one part
/// in each frame; the order, and so the outcome, is that of a merge in one go. The data must stay
/// where it is until the merge ends. The friends' records are let go of as they are read, so that a
/// crowd's are freed a part at a time too.
class SyncMerge {
public:
    /// Throws when the player's profile has no id.
    SyncMerge(WorldData& world, FacebookSyncData& data);

    /// Reads up to `most` friends, in order: those who play, then those who can be invited, and
    /// stops after the friend whose server records come to `mostBytes` as held (`Value::footprint`),
    /// having read at least one. True while some are left.
    bool addFriends(std::size_t most, std::size_t mostBytes = std::numeric_limits<std::size_t>::max());
    /// Then up to `most` of the levels of the server's record of the player. True while some are left.
    bool addLevels(std::size_t most);
    /// Then the player reads the records and the lists, and is filed again under the id they give.
    void finish();

private:
    WorldData& _world;
    FacebookSyncData& _data;
    std::string _ownId;
    std::unordered_map<std::string, Value*> _serverRecords;
    std::size_t _nextPlaying = 0;
    std::size_t _nextInvitable = 0;
    std::size_t _nextLevel = 0;
    Idents _appFriends;
    Idents _nonAppFriends;
    RecordWarnings _warnings{FRIEND_RECORDS.name};
};

/// Of a server's record of a player, keeps the levels whose ident is among `placed`, in their order:
/// no others are read. It touches nothing of the game's, so it may run on any thread.
void keepPlacedLevels(Value& record, const std::unordered_set<std::string>& placed);

/// The whole merge at once.
void mergeSyncData(WorldData& world, FacebookSyncData data);

} // namespace vavar
