#pragma once

#include "gamePlatform/data/IndexedCollection.h"
#include "gamePlatform/data/money/MoneyData.h"

#include <limits>

namespace vavar {

/// A kind of booster: what it costs, when it unlocks and how many of it a player may hold.
class BoosterPrototype final : public DataValueObjectContainer {
public:
    static constexpr int UNLIMITED = std::numeric_limits<int>::max();

    [[nodiscard]] const std::string& ident() const { return _ident; }
    [[nodiscard]] const std::string& statisticName() const { return _statisticName; }
    /// The attachment type of a mail that brings this booster.
    [[nodiscard]] const std::string& giftId() const { return _giftId; }

    [[nodiscard]] int packSize() const { return _packSize; }
    [[nodiscard]] int extendedPackSize() const { return _packSize + 1; }
    [[nodiscard]] int unlockOnLevel() const { return _unlockOnLevel; }
    [[nodiscard]] int maxCount() const { return _maxCount; }
    /// It charges up during a level instead of being bought.
    [[nodiscard]] bool chargeable() const { return _chargeable; }

    /// The price of one unit. This and the prices of the offers are null where none is configured.
    [[nodiscard]] MoneyData* price() const { return _price; }
    [[nodiscard]] MoneyData* pricePackPlusOne() const { return _pricePackPlusOne; }
    [[nodiscard]] MoneyData* pricePackPlusLife() const { return _pricePackPlusLife; }
    [[nodiscard]] MoneyData* pricePackPlusBubbles() const { return _pricePackPlusBubbles; }

protected:
    /// An entry with "maxCount" sets that limit and nothing else.
    void deserialize(const Value& input) override;

private:
    std::string _ident;
    std::string _statisticName;
    std::string _giftId;
    int _packSize = 0;
    int _unlockOnLevel = 0;
    int _maxCount = UNLIMITED;
    bool _chargeable = false;
    Ref<MoneyData> _price;
    Ref<MoneyData> _pricePackPlusOne;
    Ref<MoneyData> _pricePackPlusLife;
    Ref<MoneyData> _pricePackPlusBubbles;
};

/// The boosters of "booster_prototypes". Reading them also marks the levels that give one away.
class BoosterPrototypesCollection final : public IndexedCollection<BoosterPrototype> {
public:
    [[nodiscard]] BoosterPrototype* getProtoByIdent(std::string_view ident) const { return find(ident); }

protected:
    void deserialize(const Value& input) override;

private:
    void rewardOnLevel(int number, BoosterPrototype& booster);
};

} // namespace vavar
