#include "gamePlatform/data/Fields.h"

#include "runtime/base/Errors.h"
#include "runtime/base/Numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace vavar {

void readField(const Value& input, std::string_view key, bool& field) {
    if (input.has(key)) {
        field = input[key].toBool();
    }
}

void readField(const Value& input, std::string_view key, int& field) {
    if (input.has(key)) {
        field = input[key].toInt();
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

int amountOf(std::int64_t value) {
    return std::max(saturate(value), 0);
}

void parseField(const Value& input, std::string_view key, int& field) {
    if (input.has(key)) {
        field = parseInteger(input[key]);
    }
}

int parseInteger(const Value& value) {
    return toInt32(parseLeadingInteger(value.toString()));
}

Milliseconds toMoment(double time) {
    constexpr Milliseconds LIMIT = Milliseconds{1} << std::numeric_limits<double>::digits;
    return std::clamp(toInt64(time), -LIMIT, LIMIT);
}

int saturate(std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(amount, Limits::min(), Limits::max()));
}

Value listOf(const Idents& idents) {
    return ValueArray(idents.begin(), idents.end());
}

void readEntries(const Value& config, std::string_view key, const std::function<void(const Value&)>& read) {
    const ValueArray& entries = config[key].items();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        try {
            read(entries[index]);
        } catch (const Error& error) {
            const std::string ident = entries[index]["ident"].toString();
            throw Error(fmt::format("{}[{}] \"{}\": {}", key, index, ident, error.what()));
        }
    }
}

} // namespace vavar
