#pragma once

#include "gamePlatform/data/IWorldDataAsset.h"
#include "gamePlatform/data/money/MoneyData.h"

namespace vavar {

class BoosterPrototype;

/// What one day of the daily bonus gives: some money, some boosters or both.
class DailyBonusPrototype final : public DataValueObjectContainer, public IWorldDataAsset {
public:
    /// The number of the day.
    [[nodiscard]] const std::string& id() const { return _id; }
    [[nodiscard]] MoneyData* money() const { return _money; }
    [[nodiscard]] BoosterPrototype* booster() const;
    [[nodiscard]] int boosterAmount() const { return _boosterAmount; }

protected:
    void deserialize(const Value& input) override;

private:
    std::string _id;
    Ref<MoneyData> _money;
    int _boosterAmount = 0;
    std::string _boosterIdent;
};

/// The days of the daily bonus and the one that is due, as the game server tells them.
class DailyBonusData final : public DataValueObjectContainer {
public:
    [[nodiscard]] std::vector<Ref<DailyBonusPrototype>> prototypes() const { return childrenOf<DailyBonusPrototype>(); }
    /// Empty while no bonus is due.
    [[nodiscard]] const std::string& bonusID() const { return _bonusID; }

    void clear() override;

protected:
    void deserialize(const Value& input) override;

private:
    std::string _bonusID;
};

} // namespace vavar
