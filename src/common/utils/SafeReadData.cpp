/*
 * Reads values out of nested data by a path of keys. The readers go through find(), which walks
 * the path with follow() and yields null for an absent value, or throws if the read is loud. The
 * fallback stands in for an absent value only, not for one of the wrong type. hasProperty() walks
 * the path itself and does not throw for a missing value.
 */
#include "common/utils/SafeReadData.h"

#include "runtime/base/Json.h"

#include <fmt/core.h>

#include <charconv>

namespace vavar {

namespace {

/// The keys of a list are its indexes as they print: "0", "1" and so on, but not "01".
const Value& stepInto(const Value& value, std::string_view key) {
    std::size_t index = 0;
    // from_chars stops at the first character that is no digit without reporting an error, so "1x"
    // reads as 1. Printing the index again and comparing rejects it.
    if (value.isArray() && std::from_chars(key.data(), key.data() + key.size(), index).ec == std::errc() &&
        std::to_string(index) == key) {
        return value[index];
    }
    return value[key];
}

const Value& follow(const Value& value, std::string_view path) {
    const std::string& separator = SafeReadData::SEPARATOR;
    // An empty separator makes the whole path a single key. With "." as the separator, "list.0.id"
    // steps into "list", then index 0, then "id".
    const auto end = separator.empty() ? std::string_view::npos : path.find(separator);
    const Value& next = stepInto(value, path.substr(0, end));
    return end == std::string_view::npos ? next : follow(next, path.substr(end + separator.size()));
}

} // namespace

const Value* SafeReadData::find(std::string_view path, bool loud) const {
    if (const Value& value = follow(_input, path); !value.isAbsent()) {
        // The pointer leads into _input, so use it before the input changes.
        return &value;
    }
    if (loud && _input.isAbsent()) {
        throw Error("SafeReadData: input object does not set!");
    }
    if (loud) {
        throw Error(fmt::format("SafeReadData: can't find property '{}' in input object {}", path, toJson(_input)));
    }
    return nullptr;
}

Value SafeReadData::safeRead(std::string_view path, Value fallback, bool loud) const {
    const Value* value = find(path, loud);
    return value ? Value(*value) : std::move(fallback);
}

double SafeReadData::readNumber(std::string_view path, double fallback, bool loud) const {
    const Value* value = find(path, loud);
    return value ? value->toNumber() : fallback;
}

bool SafeReadData::readBoolean(std::string_view path, bool fallback, bool loud) const {
    const Value* value = find(path, loud);
    // A value that is present but equals neither of these reads as false, whatever the fallback.
    return value ? *value == Value(true) || *value == Value(VALUE_TRUE) : fallback;
}

std::optional<ValueArray> SafeReadData::readArray(std::string_view path, std::optional<ValueArray> fallback,
                                                  bool loud) const {
    const Value* value = find(path, loud);
    if (!value) {
        return fallback;
    }
    // A present value that is not a list gives nullopt, so callers can get nothing even though
    // they passed a fallback.
    return value->isArray() ? std::optional(value->items()) : std::nullopt;
}

std::string SafeReadData::readString(std::string_view path, std::string_view fallback, bool loud) const {
    const Value* value = find(path, loud);
    return value ? value->stringOr("null") : std::string(fallback);
}

bool SafeReadData::hasProperty(std::string_view path) const {
    return follow(_input, path).hasValue();
}

} // namespace vavar
