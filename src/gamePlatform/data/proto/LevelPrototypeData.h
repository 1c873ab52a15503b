#pragma once

#include "gamePlatform/data/IWorldDataAsset.h"
#include "gamePlatform/data/level/ILevelPrototypeConfig.h"
#include "gamePlatform/data/proto/BoosterPrototype.h"
#include "runtime/base/Result.h"

namespace vavar {

/// One level of the game. Its file is loaded only when the level is about to be played.
class LevelPrototypeData final : public DataValueObjectContainer, public IWorldDataAsset {
public:
    using ConfigCallback = Callback<const Result<void>&>;

    [[nodiscard]] const std::string& ident() const { return _ident; }
    [[nodiscard]] int number() const { return _number; }
    /// The name of the level's file: "042.xml".
    [[nodiscard]] std::string url() const;

    /// Null where the map ends.
    [[nodiscard]] LevelPrototypeData* next() const { return neighbour(1); }
    [[nodiscard]] LevelPrototypeData* prev() const { return neighbour(-1); }

    /// Null until `loadConfig` has succeeded.
    [[nodiscard]] ILevelPrototypeConfig* config() const { return _config; }
    /// Calls back at once if the configuration is there, else when its file has been read. A file
    /// that is missing or bad is reported to the callback, and the next call tries again.
    void loadConfig(ConfigCallback callback = nullptr);

    /// What the first pass of this level gives, if anything.
    [[nodiscard]] BoosterPrototype* startRewardBooster() const { return _startRewardBooster; }
    [[nodiscard]] int startRewardBoosterCount() const { return _startRewardBoosterCount; }
    void setStartReward(BoosterPrototype* booster, int count);

protected:
    void deserialize(const Value& input) override;

private:
    [[nodiscard]] LevelPrototypeData* neighbour(int step) const;
    Result<void> takeConfig(const Result<std::string>& file);

    std::string _ident;
    int _number = 0;
    Ref<ILevelPrototypeConfig> _config;
    Ref<BoosterPrototype> _startRewardBooster;
    int _startRewardBoosterCount = 0;
};

/// The prototypes of the levels that the maps place, each made when it is first asked for.
class LevelPrototypesCollectionData final : public IndexedCollection<LevelPrototypeData>, public IWorldDataAsset {
public:
    static constexpr int STARS_PER_LEVEL = 3;

    /// Null for a level that no map places.
    [[nodiscard]] LevelPrototypeData* getProtoByIdent(std::string_view ident);
    [[nodiscard]] LevelPrototypeData* getProtoByNumber(int number) { return getProtoByIdent(std::to_string(number)); }

    /// The most stars that a player can hold; counted once.
    [[nodiscard]] int totalStars();

private:
    std::optional<int> _totalStars;
};

} // namespace vavar
