#pragma once

#include "gamePlatform/data/mailbox/DailyBonusData.h"
#include "gamePlatform/data/mailbox/SharingRewardData.h"
#include "gamePlatform/data/proto/AmuletPrototype.h"
#include "gamePlatform/data/proto/BoosterPrototype.h"
#include "gamePlatform/data/proto/Catalogues.h"
#include "gamePlatform/data/proto/LevelPrototypeData.h"
#include "gamePlatform/data/proto/MapPrototype.h"
#include "gamePlatform/data/proto/ObstaclePrototype.h"
#include "gamePlatform/data/proto/RewardPrototype.h"
#include "gamePlatform/data/settings/EnergySettings.h"
#include "gamePlatform/data/settings/GameSettings.h"
#include "gamePlatform/data/settings/GateSettings.h"
#include "gamePlatform/data/user/FriendsOnLevels.h"
#include "gamePlatform/data/user/UserData.h"
#include "runtime/io/Service.h"

namespace vavar {

/// The root of what the whole game shares: the prototypes and settings of the main configuration,
/// and every known player. `readExternal` takes the configuration, and throws `FatalError` for a
/// record that it refuses. `installed()` is the world of the running game.
class WorldData final : public DataValueObjectContainer, public Service<WorldData> {
public:
    /// The local player; null until one has been attached.
    [[nodiscard]] UserData* god() const { return _god; }
    /// A player is known, for good, under the id that the record had when it was attached.
    [[nodiscard]] UserData* getUserById(std::string_view id) const;

    [[nodiscard]] MapPrototypeCollection* maps() const { return _maps; }
    [[nodiscard]] LevelPrototypesCollectionData* levelPrototypes() const { return _levelPrototypes; }
    [[nodiscard]] BoosterPrototypesCollection* boosterPrototypes() const { return _boosterPrototypes; }
    [[nodiscard]] AmuletPrototypesCollection* amuletPrototypes() const { return _amuletPrototypes; }
    [[nodiscard]] ObstaclePrototypeCollection* obstaclePrototypes() const { return _obstaclePrototypes; }
    [[nodiscard]] CollectionPrototypesCollectionData* collectionPrototypes() const { return _collectionPrototypes; }
    [[nodiscard]] ComixPrototypeCollectionData* comixPrototypes() const { return _comixPrototypes; }
    [[nodiscard]] PromoPrototypesCollectionData* promoPrototypes() const { return _promoPrototypes; }
    [[nodiscard]] RewardPrototypesCollection* rewardPrototypes() const { return _rewardPrototypes; }
    [[nodiscard]] GameSettings* gameSettings() const { return _gameSettings; }
    [[nodiscard]] GateSettings* gatesSettings() const { return _gatesSettings; }
    [[nodiscard]] EnergySettings* energySettings() const { return _energySettings; }

    /// Kept until anything in the world changes.
    [[nodiscard]] FriendsOnLevels& friendsOnLevels() const { return _friendsOnLevels; }
    /// These two are filled by the game server.
    [[nodiscard]] DailyBonusData* dailyBonus() const { return _dailyBonus; }
    [[nodiscard]] SharingRewardData* sharingRewardData() const { return _sharingRewardData; }

protected:
    void deserialize(const Value& input) override;
    void onCreate() override;

private:
    void onTreeChange(Event& event);
    void onAnyChange(Event& event);

    Ref<UserData> _god;
    Ref<MapPrototypeCollection> _maps = make<MapPrototypeCollection>();
    Ref<LevelPrototypesCollectionData> _levelPrototypes = make<LevelPrototypesCollectionData>();
    Ref<BoosterPrototypesCollection> _boosterPrototypes = make<BoosterPrototypesCollection>();
    Ref<AmuletPrototypesCollection> _amuletPrototypes = make<AmuletPrototypesCollection>();
    Ref<ObstaclePrototypeCollection> _obstaclePrototypes = make<ObstaclePrototypeCollection>();
    Ref<CollectionPrototypesCollectionData> _collectionPrototypes = make<CollectionPrototypesCollectionData>();
    Ref<ComixPrototypeCollectionData> _comixPrototypes = make<ComixPrototypeCollectionData>();
    Ref<PromoPrototypesCollectionData> _promoPrototypes = make<PromoPrototypesCollectionData>();
    Ref<RewardPrototypesCollection> _rewardPrototypes = make<RewardPrototypesCollection>();
    Ref<GameSettings> _gameSettings = make<GameSettings>();
    Ref<GateSettings> _gatesSettings = make<GateSettings>();
    Ref<EnergySettings> _energySettings = make<EnergySettings>();
    Ref<DailyBonusData> _dailyBonus = make<DailyBonusData>();
    Ref<SharingRewardData> _sharingRewardData = make<SharingRewardData>();
    std::map<std::string, Ref<UserData>, std::less<>> _users;
    mutable FriendsOnLevels _friendsOnLevels;
};

} // namespace vavar
