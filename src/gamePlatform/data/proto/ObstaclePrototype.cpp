/*
 * Reads the obstacles with their prices, and works out what it costs to go on after an obstacle
 * has ended the play a number of times.
 */
#include "gamePlatform/data/proto/ObstaclePrototype.h"

#include "common/utils/SafeReadData.h"
#include "gamePlatform/data/Fields.h"
#include "runtime/base/Errors.h"

namespace vavar {

Ref<MoneyData> ObstaclePrototype::getTotalPriceWithCounter(int counter) const {
    if (!_price) {
        throw Error("Obstacle '" + _ident + "' has no price");
    }
    // Without a price for adding, the price stays flat. With a price of 10 and an addition of 5, a
    // counter of 2 gives 10 + 5 * 2 = 20. The result has the type of the base price; that of the
    // addition is not looked at.
    const std::int64_t addition = _priceForAdding ? _priceForAdding->value() : 0;
    return make<MoneyData>(_price->type(), _price->value() + addition * counter);
}

void ObstaclePrototype::deserialize(const Value& input) {
    _ident = input["ident"].toString();
    _statisticName = input["name"].toString();
    _questItemId = input["questItemId"].toInt();
    _isBoss = SafeReadData(input).readBoolean("isBoss");
    _price = MoneyData::fromRecord(input["price"]);
    _priceForAdding = MoneyData::fromRecord(input["priceForAdding"]);
}

void ObstaclePrototypeCollection::deserialize(const Value& input) {
    readEntries(input, "obstacles_prototypes", [&](const Value& entry) { readInto(entry["ident"].toString(), entry); });
}

} // namespace vavar
