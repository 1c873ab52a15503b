#pragma once

#include "runtime/base/Clock.h"
#include "runtime/base/Numbers.h"
#include "runtime/base/Value.h"

#include <functional>

namespace vavar {

/// Ids of players, idents of levels and the like.
using Idents = std::vector<std::string>;

/// A number from outside (a product page, a saved or a server's record, an answer) is read here and
/// nowhere else, once, where it comes in. A count or an amount is never below 0; every whole number
/// stops at the ends of the 32-bit range instead of wrapping, so that no huge number reads as a small
/// one or as its opposite; a moment keeps its milliseconds.

/// Each of these sets the field if the input has the key. A null gives 0, false or empty.
void readField(const Value& input, std::string_view key, bool& field);
/// A whole number that names or places something (a level, a quest, a type).
void readField(const Value& input, std::string_view key, int& field);
void readField(const Value& input, std::string_view key, Milliseconds& field);
void readField(const Value& input, std::string_view key, double& field);
void readField(const Value& input, std::string_view key, std::string& field);
void readField(const Value& input, std::string_view key, Idents& field);
/// For a count or an amount: the one rule of `amountOf`.
void readAmount(const Value& input, std::string_view key, int& field);
/// The value as a count or an amount: never below 0, and stopping at the end of the range.
[[nodiscard]] int amountOf(const Value& value);
/// The value as a whole number that names or places something, stopping at the ends of the range.
[[nodiscard]] int wholeNumberOf(const Value& value);
/// The 32 flags that the value holds, as an unsigned number that was written whole.
[[nodiscard]] std::uint32_t flagsOf(const Value& value);

/// These take the whole number that a text begins with ("20px" is 20), or 0; a number is taken as it
/// is. The same ends hold as above.
void parseField(const Value& input, std::string_view key, int& field);
[[nodiscard]] int parseInteger(const Value& value);
void parseAmount(const Value& input, std::string_view key, int& field);
[[nodiscard]] int parseAmount(const Value& value);

/// A moment that can be added to and written back without loss; 0 for NaN.
[[nodiscard]] Milliseconds toMoment(double time);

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
