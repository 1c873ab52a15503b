#pragma once

#include "runtime/base/Clock.h"
#include "runtime/base/Value.h"

#include <functional>

namespace vavar {

/// Ids of players, idents of levels and the like.
using Idents = std::vector<std::string>;

/// Each of these sets the field if the input has the key. A null gives 0, false or empty.
void readField(const Value& input, std::string_view key, bool& field);
void readField(const Value& input, std::string_view key, int& field);
void readField(const Value& input, std::string_view key, Milliseconds& field);
void readField(const Value& input, std::string_view key, double& field);
void readField(const Value& input, std::string_view key, std::string& field);
void readField(const Value& input, std::string_view key, Idents& field);
/// For a count or an amount that comes from outside: never below 0, and beyond the 32-bit range
/// it stops at the end instead of wrapping.
void readAmount(const Value& input, std::string_view key, int& field);
[[nodiscard]] int amountOf(const Value& value);
[[nodiscard]] int amountOf(std::int64_t value);
/// Takes the whole number that the key's text begins with.
void parseField(const Value& input, std::string_view key, int& field);

/// The whole number that the value's text begins with, or 0.
[[nodiscard]] int parseInteger(const Value& value);
/// A moment that can be added to and written back without loss; 0 for NaN.
[[nodiscard]] Milliseconds toMoment(double time);
/// Stops at the ends of the 32-bit range.
[[nodiscard]] int saturate(std::int64_t amount);

[[nodiscard]] Value listOf(const Idents& idents);

/// The written forms of some records, in their order.
[[nodiscard]] Value writtenForms(const auto& records) {
    Value list = Value::array();
    for (const auto& record : records) {
        list.push(record->toExternal());
    }
    return list;
}

/// Reads each entry of the configuration's list under that key. An entry that is refused gives an
/// error that says which one it was.
void readEntries(const Value& config, std::string_view key, const std::function<void(const Value&)>& read);

} // namespace vavar
