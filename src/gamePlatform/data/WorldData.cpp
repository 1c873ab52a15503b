#include "gamePlatform/data/WorldData.h"

#include "runtime/base/Errors.h"

namespace vavar {

UserData* WorldData::getUserById(std::string_view id) const {
    const auto found = _users.find(id);
    return found == _users.end() ? nullptr : found->second.get();
}

void WorldData::deserialize(const Value& input) {
    // The maps come first: they say which levels exist, and the boosters name levels.
    const std::initializer_list<IExternalizableObject*> readers = {_maps,
                                                                   _boosterPrototypes,
                                                                   _amuletPrototypes,
                                                                   _obstaclePrototypes,
                                                                   _collectionPrototypes,
                                                                   _comixPrototypes,
                                                                   _promoPrototypes,
                                                                   _gameSettings,
                                                                   _gatesSettings,
                                                                   _energySettings,
                                                                   _rewardPrototypes};
    try {
        for (IExternalizableObject* reader : readers) {
            reader->readExternal(input);
        }
    } catch (const Error& error) {
        // A player read against half a configuration would be saved without part of the progress.
        throw FatalError(std::string("The main configuration has a bad record: ") + error.what());
    }
}

void WorldData::onCreate() {
    addEventListener(DataBaseEvent::ADDED, {this, &WorldData::onTreeChange}, UserData::WIRING_PRIORITY);
    addEventListener(DataBaseEvent::REMOVED, {this, &WorldData::onTreeChange}, UserData::WIRING_PRIORITY);
    // After the wiring, so that a record knows its player, and before anybody else hears of it.
    for (const std::string_view type : {DataBaseEvent::ADDED, DataBaseEvent::REMOVED, Event::CHANGE}) {
        addEventListener(type, {this, &WorldData::onAnyChange}, UserData::WIRING_PRIORITY - 1);
    }

    const std::initializer_list<Data*> members = {_maps,
                                                  _levelPrototypes,
                                                  _boosterPrototypes,
                                                  _amuletPrototypes,
                                                  _collectionPrototypes,
                                                  _comixPrototypes,
                                                  _promoPrototypes,
                                                  _gameSettings,
                                                  _gatesSettings,
                                                  _energySettings,
                                                  _obstaclePrototypes,
                                                  _dailyBonus,
                                                  _rewardPrototypes};
    for (Data* member : members) {
        addChild(member);
    }
}

// The player's own records move no friend; the player's list of friends is in the profile, which is
// none of these.
void WorldData::onAnyChange(Event& event) {
    // A merge of a crowd brings hundreds of thousands of these.
    if (!_friendsOnLevels.isGathered()) {
        return;
    }
    const auto* record = as<IUserDataAsset>(event.target());
    if (!record || !record->user() || !record->user()->isGod()) {
        _friendsOnLevels.forget();
    }
}

void WorldData::onTreeChange(Event& event) {
    if (auto* asset = as<IWorldDataAsset>(event.target())) {
        asset->setWorldData(event.type() == DataBaseEvent::ADDED ? this : nullptr);
    }
    if (auto* user = as<UserData>(event.target())) {
        _users[user->id()] = user;
        if (user->isGod()) {
            _god = user;
        }
    }
}

} // namespace vavar
