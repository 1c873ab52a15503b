/*
 * Keeps values by key and adds them up, reading what is not a number as 0.
 */
#include "models/Hash.h"

#include "runtime/base/Numbers.h"

namespace vavar::match3 {

const Value& Hash::set(const StoreKey& key, Value value) {
    return _entries.at(key.text) = std::move(value);
}

const Value& Hash::get(const StoreKey& key) const {
    const Value* value = _entries.find(key.text);
    return value ? *value : _default;
}

double Hash::incr(const StoreKey& key, double amount) {
    // A missing key starts from the default: with a default of 5, adding 2 stores 7.
    return set(key, get(key).numberOr(0) + amount).toNumber();
}

int Hash::sum() const {
    // Converted only at the end, so 0.5 and 0.5 make 1.
    double total = 0;
    for (const Member& entry : _entries) {
        total += entry.value.numberOr(0);
    }
    return toInt32(total);
}

void Hash::updateData(const Value& data) {
    // Merges: keys absent from the data keep their values. Each signal follows its own key's
    // change, before later keys are applied.
    for (const auto& [key, value] : data.members()) {
        set(key, value);
        setSignal.dispatch(key);
    }
}

void Hash::dispose() {
    setSignal.removeAll();
    removeSignal.removeAll();
}

} // namespace vavar::match3
