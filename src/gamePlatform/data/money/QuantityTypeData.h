/*
 * Pairs a type name with a whole amount, which outside code can read but only subclasses can set
 * directly.
 */
#pragma once

#include "core/data/DataValueObjectContainer.h"

namespace vavar {

/// An amount of something, saved as {"type", "value"}.
class QuantityTypeData : public DataValueObjectContainer {
public:
    // The defaults allow an empty record that `deserialize` fills later.
    explicit QuantityTypeData(std::string_view type = {}, int value = 0) : _type(type), _value(value) {}

    [[nodiscard]] const std::string& type() const { return _type; }
    [[nodiscard]] int value() const { return _value; }

protected:
    void deserialize(const Value& input) override;
    void serialize(Value& output) const override;

    std::string _type;
    int _value;
};

} // namespace vavar
