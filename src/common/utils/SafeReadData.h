#pragma once

#include "runtime/base/Value.h"

#include <limits>
#include <optional>

namespace vavar {

/// Reads parsed JSON by paths such as "properties/items/0". A path that leads nowhere gives the
/// default, or throws if the read is loud. A null that is there is a value like any other.
class SafeReadData {
public:
    static inline std::string SEPARATOR = "/";
    static constexpr std::string_view VALUE_TRUE = "true";

    explicit SafeReadData(Value input = {}) { setInput(std::move(input)); }

    [[nodiscard]] const Value& input() const { return _input; }

    /// The value in place, with no copy made; null if the path leads nowhere.
    [[nodiscard]] const Value* find(std::string_view path, bool loud = false) const;

    [[nodiscard]] Value safeRead(std::string_view path, Value fallback = {}, bool loud = false) const;
    [[nodiscard]] double readNumber(std::string_view path, double fallback = std::numeric_limits<double>::quiet_NaN(),
                                    bool loud = false) const;
    /// True only for true and "true".
    [[nodiscard]] bool readBoolean(std::string_view path, bool fallback = false, bool loud = false) const;
    /// Nothing if the value is no list.
    [[nodiscard]] std::optional<ValueArray> readArray(std::string_view path, std::optional<ValueArray> fallback = {},
                                                      bool loud = false) const;
    /// A null reads as "null".
    [[nodiscard]] std::string readString(std::string_view path, std::string_view fallback = {},
                                         bool loud = false) const;
    /// True if the path leads to something other than null.
    [[nodiscard]] bool hasProperty(std::string_view path) const;

protected:
    void setInput(Value input) { _input = input.toBool() ? std::move(input) : Value(); }

private:
    Value _input;
};

} // namespace vavar
