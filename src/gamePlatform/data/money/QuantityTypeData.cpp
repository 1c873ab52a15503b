/*
 * Copies the type and value to and from the saved form, calling `dispatchChange` only after both
 * have been read.
 */
#include "gamePlatform/data/money/QuantityTypeData.h"

#include "gamePlatform/data/Fields.h"

namespace vavar {

void QuantityTypeData::deserialize(const Value& input) {
    readField(input, "type", _type);
    readAmount(input, "value", _value);
    dispatchChange();
}

void QuantityTypeData::serialize(Value& output) const {
    output.set("type", _type);
    output.set("value", _value);
}

} // namespace vavar
