#pragma once

#include "gamePlatform/data/money/QuantityTypeData.h"

namespace vavar {

class MoneyDataEvent final : public DataBaseEvent {
public:
    static constexpr std::string_view MONEY_VALUE_CHANGE = "moneyValueChange";

    using DataBaseEvent::DataBaseEvent;
};

/// An amount of one kind of money: a balance, a price or part of a reward. Its type never changes.
class MoneyData final : public QuantityTypeData {
public:
    static constexpr std::string_view TYPE_CASH = "cash";
    static constexpr std::string_view TYPE_COIN = "coin";
    /// Minutes of unlimited lives that have not been started yet.
    static constexpr std::string_view TYPE_GODMINUTE = "godminute";

    [[nodiscard]] static bool isValidType(std::string_view type);
    /// Reads {"type", "value"}; null for a record that is not there.
    [[nodiscard]] static Ref<MoneyData> fromRecord(const Value& record);

    /// Throws for a type that is none of the three. Amounts stop at the ends of the 32-bit range.
    MoneyData(std::string_view type, std::int64_t value);

    /// A new amount is announced by a bubbling "moneyValueChange".
    void setValue(std::int64_t value);
    /// Credits, or with a negative amount debits, without overflowing.
    void add(std::int64_t amount);

    [[nodiscard]] Ref<MoneyData> clone() const { return make<MoneyData>(type(), value()); }

protected:
    void deserialize(const Value& input) override;
};

} // namespace vavar
