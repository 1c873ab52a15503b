/*
 * Holds money to one of three types, fixed at construction, and clamps the amounts passed to the
 * constructor, `setValue` and `add`.
 */
#include "gamePlatform/data/money/MoneyData.h"

#include "gamePlatform/data/Fields.h"
#include "runtime/base/Errors.h"

namespace vavar {

bool MoneyData::isValidType(std::string_view type) {
    return type == TYPE_CASH || type == TYPE_COIN || type == TYPE_GODMINUTE;
}

Ref<MoneyData> MoneyData::fromRecord(const Value& record) {
    // A record that is there but names an unknown type throws from the constructor.
    return record.toBool() ? make<MoneyData>(record["type"].toString(), amountOf(record["value"])) : nullptr;
}

MoneyData::MoneyData(std::string_view type, std::int64_t value) : QuantityTypeData(type, saturate(value)) {
    if (!isValidType(type)) {
        throw Error("Money type is unknown!");
    }
}

void MoneyData::setValue(std::int64_t value) {
    if (saturate(value) != _value) {
        _value = saturate(value);
        dispatchEvent(MoneyDataEvent(MoneyDataEvent::MONEY_VALUE_CHANGE, true));
    }
}

void MoneyData::add(std::int64_t amount) {
    // Clamping the amount first keeps the 64-bit sum from overflowing. At 2147483647, adding 5
    // changes nothing and sends no event.
    setValue(std::int64_t{_value} + saturate(amount));
}

void MoneyData::deserialize(const Value& input) {
    // This comes before the base class stores anything, so a refused record leaves the money
    // untouched.
    if (input.has("type") && input["type"].toString() != _type) {
        throw Error("Money cannot change its type");
    }
    QuantityTypeData::deserialize(input);
}

} // namespace vavar
