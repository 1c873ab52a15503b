/*
 * Turns loosely typed values into the typed fields of records. The "read" functions convert the
 * value itself, while their "parse" counterparts take the number a text begins with. Whole numbers
 * other than flags pass through 64 bits and are narrowed last, in one place for plain numbers and
 * one for amounts. A field whose key is missing keeps what it held, so a record's defaults must be
 * set before reading.
 */
#include "gamePlatform/data/Fields.h"

#include "runtime/base/Errors.h"
#include "runtime/base/Numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace vavar {

namespace {

/// A number is taken whole, since its text may not begin with all of it ("1e+21").
std::int64_t leadingWholeNumberOf(const Value& value) {
    // As text, "1e+21" would be read as 1.
    return toInt64(value.isNumber() ? value.toNumber() : parseLeadingInteger(value.toString()));
}

} // namespace

void readField(const Value& input, std::string_view key, bool& field) {
    if (input.has(key)) {
        field = input[key].toBool();
    }
}

void readField(const Value& input, std::string_view key, int& field) {
    if (input.has(key)) {
        field = wholeNumberOf(input[key]);
    }
}

void readField(const Value& input, std::string_view key, Milliseconds& field) {
    if (input.has(key)) {
        field = toMoment(input[key].toNumber());
    }
}

void readField(const Value& input, std::string_view key, double& field) {
    if (input.has(key)) {
        field = input[key].toNumber();
    }
}

void readField(const Value& input, std::string_view key, std::string& field) {
    if (input.has(key)) {
        field = input[key].toString();
    }
}

void readField(const Value& input, std::string_view key, Idents& field) {
    if (input.has(key)) {
        // The list replaces the old one instead of adding to it.
        field.clear();
        for (const Value& item : input[key].items()) {
            field.push_back(item.toString());
        }
    }
}

void readAmount(const Value& input, std::string_view key, int& field) {
    if (input.has(key)) {
        field = amountOf(input[key]);
    }
}

int amountOf(const Value& value) {
    return amountOf(value.toInt64());
}

int wholeNumberOf(const Value& value) {
    // Going through 64 bits lets 3000000000 arrive whole and stop at 2147483647.
    return saturate(value.toInt64());
}

std::uint32_t flagsOf(const Value& value) {
    // Flags must not be saturated: 2147483648, the top flag alone, would stop at 2147483647 and
    // read as the 31 other flags.
    return static_cast<std::uint32_t>(value.toInt());
}

void parseField(const Value& input, std::string_view key, int& field) {
    if (input.has(key)) {
        field = parseInteger(input[key]);
    }
}

int parseInteger(const Value& value) {
    return saturate(leadingWholeNumberOf(value));
}

void parseAmount(const Value& input, std::string_view key, int& field) {
    if (input.has(key)) {
        field = parseAmount(input[key]);
    }
}

int parseAmount(const Value& value) {
    return amountOf(leadingWholeNumberOf(value));
}

Milliseconds toMoment(double time) {
    // This is 2 to the power of 53. Up to there a double holds every whole number exactly, and 64
    // bits leave ample room for adding to the moment.
    constexpr Milliseconds LIMIT = Milliseconds{1} << std::numeric_limits<double>::digits;
    return std::clamp(toInt64(time), -LIMIT, LIMIT);
}

Value listOf(const Idents& idents) {
    return ValueArray(idents.begin(), idents.end());
}

void readEntries(const Value& config, std::string_view key, const std::function<void(const Value&)>& read) {
    const ValueArray& entries = config[key].items();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // The first refused entry ends the reading, with the entries before it already handed
        // over. The index in the message counts from 0, and a nested list puts its own place
        // behind that of the outer one.
        try {
            read(entries[index]);
        } catch (const Error& error) {
            const std::string ident = entries[index]["ident"].toString();
            throw Error(fmt::format("{}[{}] \"{}\": {}", key, index, ident, error.what()));
        }
    }
}

} // namespace vavar
