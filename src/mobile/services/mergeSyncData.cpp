#include "mobile/services/mergeSyncData.h"

#include "gamePlatform/data/WorldData.h"

#include <unordered_map>
#include <unordered_set>

namespace vavar {

namespace {

/// Adds to the list those of the ids that it lacks.
void keepAll(Idents& list, const Idents& ids) {
    for (const std::string& id : ids) {
        if (std::ranges::count(list, id) == 0) {
            list.push_back(id);
        }
    }
}

/// The records by id. The server client hands over the records of earlier loads too, so the last is
/// the newest.
std::unordered_map<std::string, const Value*> recordsById(const ValueArray& records) {
    std::unordered_map<std::string, const Value*> byId;
    for (const Value& record : records) {
        byId.insert_or_assign(record["id"].toString(), &record);
    }
    return byId;
}

const Value& recordWithId(const std::unordered_map<std::string, const Value*>& records, const std::string& id) {
    static const Value NONE;
    const auto found = records.find(id);
    return found == records.end() ? NONE : *found->second;
}

void addFriend(WorldData& world, const std::string& id, const Value& socialRecord, const Value& serverRecord) {
    Ref<UserData> user = world.getUserById(id);
    if (!user) {
        user = make<UserData>();
        user->readExternal(Value::object({{"id", id}}));
        world.addChild(user);
    }
    if (serverRecord.hasValue()) {
        user->readExternal(serverRecord);
    }
    user->readExternal(socialRecord);
}

/// Gives the ids of those who were added.
Idents addFriends(WorldData& world, const ValueArray& profiles, const ValueArray& serverRecords,
                  const std::string& ownId) {
    Idents ids;
    const auto records = recordsById(serverRecords);
    for (const Value& profile : profiles) {
        const std::string id = profile["id"].toString();
        if (!id.empty() && id != ownId) {
            addFriend(world, id, profile, recordWithId(records, id));
            ids.push_back(id);
        }
    }
    return ids;
}

} // namespace

void mergeSyncData(WorldData& world, const FacebookSyncData& data) {
    const std::string ownId = data.godSocialState.value()["id"].toString();
    if (ownId.empty()) {
        throw Error("The player's profile has no id");
    }
    const Idents appFriends =
        addFriends(world, data.appFriendsSocialState.value(), data.appFriendsServerState.value(), ownId);
    const Idents nonAppFriends = addFriends(world, data.invitableFriendsSocialState.value(), {}, ownId);

    Idents nonGifted = appFriends;
    nonGifted.insert(nonGifted.end(), nonAppFriends.begin(), nonAppFriends.end());
    const std::unordered_set<std::string> gifted(data.giftedFriendsId.value().begin(), data.giftedFriendsId.value().end());
    std::erase_if(nonGifted, [&](const auto& id) { return gifted.contains(id); });

    const Ref<UserData> player = world.god();
    // The server may hold an older record: what this device has credited stays credited.
    const Idents creditedPurchases = player->creditedPurchases();
    const Idents creditedMails = player->creditedMails();
    player->readExternal(data.godServerState.value());
    keepAll(player->creditedPurchases(), creditedPurchases);
    keepAll(player->creditedMails(), creditedMails);
    player->readExternal(*data.godSocialState);
    player->readExternal(Value::object({{"appFriends", listOf(appFriends)},
                                        {"nonAppFriends", listOf(nonAppFriends)},
                                        {"nonGiftedFriends", listOf(nonGifted)}}));
    // The world knows a user by the id that they had when they were added.
    world.removeChild(player);
    world.addChild(player);
}

} // namespace vavar
