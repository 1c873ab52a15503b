/*
 * Builds the merge in a new object by laying first the source and then the appendant over it, so
 * neither argument changes.
 */
#include "common/utils/mergeObjects.h"

namespace vavar {

namespace {

void overlay(Value& object, const Value& appendant) {
    const auto put = [&](std::string_view key, const Value& value) {
        Value& slot = object.at(key);
        // Laying {"a":{"c":2}} over {"a":{"b":1}} recurses at "a" and keeps both "b" and "c".
        if (slot.isObject()) {
            overlay(slot, value);
        } else {
            slot = value;
        }
    };
    for (const auto& [key, value] : appendant.members()) {
        put(key, value);
    }
    for (std::size_t index = 0; index < appendant.items().size(); ++index) {
        put(std::to_string(index), appendant[index]);
    }
}

} // namespace

Value mergeObjects(const Value& source, const Value& appendant) {
    Value result = Value::object();
    overlay(result, source);
    overlay(result, appendant);
    return result;
}

} // namespace vavar
