#include "mobile/services/mergeSyncData.h"

#include "gamePlatform/data/OutsideRecords.h"
#include "gamePlatform/data/WorldData.h"
#include "gamePlatform/data/user/CreditJournal.h"

#include <limits>
#include <span>
#include <unordered_set>

namespace vavar {

namespace {

/// The server may hold an older record of the player than this device has, one that lags behind or
/// that another device of the account sent: what either of them has won or credited stays so. Its
/// levels have been read by then, keeping the best of each.
void readServerRecord(UserData& player, const Value& record) {
    // Of the rest, only who the player is: the upload's answer carries nothing more that the device
    // does not hold better.
    if (record.has("id")) {
        player.readExternal(Value::object({{"id", record["id"]}}));
    }
    CreditJournal::merge(player, record);
}

/// The records by id. The server client hands over one record for each id that was asked for.
std::unordered_map<std::string, Value*> recordsById(ValueArray& records) {
    std::unordered_map<std::string, Value*> byId;
    for (Value& record : records) {
        byId.insert_or_assign(record["id"].toString(), &record);
    }
    return byId;
}

/// A friend whose record the server holds but cannot be read is still a friend, with the profile
/// alone.
void addFriend(WorldData& world, const std::string& id, const Value& socialRecord, const Value& serverRecord,
               RecordWarnings& warnings) {
    Ref<UserData> user = world.getUserById(id);
    if (!user) {
        user = make<UserData>();
        user->readExternal(Value::object({{"id", id}}));
        world.addChild(user);
    }
    if (serverRecord.hasValue()) {
        FRIEND_RECORDS.read(
            serverRecord, [&](const Value& record) { user->readExternal(record); }, warnings);
    }
    user->readExternal(socialRecord);
}

} // namespace

SyncMerge::SyncMerge(WorldData& world, FacebookSyncData& data)
    : _world(world), _data(data), _ownId(data.godSocialState.value()["id"].toString()) {
    if (_ownId.empty()) {
        throw Error("The player's profile has no id");
    }
    _serverRecords = recordsById(data.appFriendsServerState.value());
}

bool SyncMerge::addFriends(std::size_t most, std::size_t mostBytes) {
    ValueArray& playing = _data.appFriendsSocialState.value();
    ValueArray& invitable = _data.invitableFriendsSocialState.value();
    static const Value NONE;
    std::size_t bytes = 0;
    for (; most > 0 && bytes < mostBytes && _nextPlaying + _nextInvitable < playing.size() + invitable.size(); --most) {
        const bool plays = _nextPlaying < playing.size();
        Value& profile = plays ? playing[_nextPlaying++] : invitable[_nextInvitable++];
        if (const std::string id = profile["id"].toString(); id != _ownId) {
            FRIEND_RECORDS.read(
                profile,
                [&](const Value& /*profile*/) {
                    const auto record = plays ? _serverRecords.find(id) : _serverRecords.end();
                    // Read, it goes; a friend listed twice has it already, and reads the profile again.
                    const Value server = record == _serverRecords.end() ? NONE : std::exchange(*record->second, {});
                    if (record != _serverRecords.end()) {
                        _serverRecords.erase(record);
                    }
                    bytes += server.footprint();
                    addFriend(_world, id, profile, server, _warnings);
                    (plays ? _appFriends : _nonAppFriends).push_back(id);
                },
                _warnings);
        }
        profile = Value();
    }
    return _nextPlaying < playing.size() || _nextInvitable < invitable.size();
}

bool SyncMerge::addLevels(std::size_t most) {
    const Value& record = _data.godServerState.value();
    const ValueArray& levels = record["levels"].items();
    const std::size_t end = levels.size() - _nextLevel > most ? _nextLevel + most : levels.size();
    _world.god()->levels()->readBest(std::span(levels).subspan(_nextLevel, end - _nextLevel));
    _nextLevel = end;
    return _nextLevel < levels.size();
}

void SyncMerge::finish() {
    while (addLevels(std::numeric_limits<std::size_t>::max())) {
    }
    Idents nonGifted = _appFriends;
    nonGifted.insert(nonGifted.end(), _nonAppFriends.begin(), _nonAppFriends.end());
    const std::unordered_set<std::string>& gifted = _data.giftedFriendsId.value();
    std::erase_if(nonGifted, [&](const auto& id) { return gifted.contains(id); });

    const Ref<UserData> player = _world.god();
    readServerRecord(*player, _data.godServerState.value());
    player->readExternal(*_data.godSocialState);
    player->readExternal(Value::object({{"appFriends", listOf(_appFriends)},
                                        {"nonAppFriends", listOf(_nonAppFriends)},
                                        {"nonGiftedFriends", listOf(nonGifted)}}));
    // The world knows a user by the id that they had when they were added.
    _world.removeChild(player);
    _world.addChild(player);
}

void keepPlacedLevels(Value& record, const std::unordered_set<std::string>& placed) {
    if (!record.isObject() || !record["levels"].isArray()) {
        return;
    }
    ValueArray& levels = record.at("levels").editItems();
    std::erase_if(levels, [&](const Value& entry) { return !placed.contains(entry["ident"].toString()); });
    levels.shrink_to_fit();
}

void mergeSyncData(WorldData& world, FacebookSyncData data) {
    SyncMerge merge(world, data);
    while (merge.addFriends(std::numeric_limits<std::size_t>::max())) {
    }
    merge.finish();
}

} // namespace vavar
