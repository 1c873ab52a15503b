#pragma once

#include "gamePlatform/data/IndexedCollection.h"
#include "gamePlatform/data/money/MoneyData.h"

namespace vavar {

/// An obstacle of the board that the game announces, and that may end a level unless it is bought off.
class ObstaclePrototype final : public DataValueObjectContainer {
public:
    [[nodiscard]] const std::string& ident() const { return _ident; }
    [[nodiscard]] const std::string& statisticName() const { return _statisticName; }
    [[nodiscard]] int questItemId() const { return _questItemId; }
    [[nodiscard]] bool isBoss() const { return _isBoss; }
    [[nodiscard]] MoneyData* price() const { return _price; }
    [[nodiscard]] MoneyData* priceForAdding() const { return _priceForAdding; }

    /// The price of going on when it has ended this play that often before. Throws without a price.
    [[nodiscard]] Ref<MoneyData> getTotalPriceWithCounter(int counter) const;

protected:
    void deserialize(const Value& input) override;

private:
    std::string _ident;
    std::string _statisticName;
    int _questItemId = 0;
    bool _isBoss = false;
    Ref<MoneyData> _price;
    Ref<MoneyData> _priceForAdding;
};

/// The obstacles of "obstacles_prototypes".
class ObstaclePrototypeCollection final : public IndexedCollection<ObstaclePrototype> {
public:
    [[nodiscard]] ObstaclePrototype* getProtoByIdent(std::string_view ident) const { return find(ident); }

protected:
    void deserialize(const Value& input) override;
};

} // namespace vavar
