#pragma once

#include "models/StoreBase.h"

namespace vavar::match3 {

/// Plain values by key, with a default for the keys that it lacks. Only `updateData` signals.
class Hash {
public:
    explicit Hash(Value defaultValue = {}) : _default(std::move(defaultValue)) {}

    const Value& set(const StoreKey& key, Value value);
    [[nodiscard]] const Value& get(const StoreKey& key) const;
    void del(const StoreKey& key) { _entries.erase(key.text); }
    /// Adds to the key's value and gives the sum.
    double incr(const StoreKey& key, double amount);
    [[nodiscard]] int sum() const;

    [[nodiscard]] Value data() const { return _entries; }
    void updateData(const Value& data);
    void dispose();

    Signal<const std::string&> setSignal;
    Signal<const std::string&> removeSignal;

private:
    Value _default;
    ValueObject _entries;
};

} // namespace vavar::match3
