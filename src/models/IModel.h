#pragma once

#include "runtime/base/Signal.h"
#include "runtime/base/Value.h"

namespace vavar::match3 {

using FieldNames = std::vector<std::string_view>;

/// What records and stores have in common: they are filled from plain data, turn back into it,
/// and tell their listeners what changed.
class IModel {
public:
    explicit IModel(std::string_view prefix = {}) : _prefix(prefix) {}
    /// A copy has the data but none of the listeners.
    IModel(const IModel& other) : _prefix(other._prefix) {}
    /// A model that is assigned to keeps its own name and listeners.
    IModel& operator=(const IModel&) { return *this; }
    virtual ~IModel() = default;

    [[nodiscard]] virtual Value data() const = 0;
    virtual void updateData(const Value& data) = 0;
    /// Drops the listeners. The data stay readable.
    virtual void dispose() = 0;
    /// A store runs this on each new item once it is filled.
    virtual void init() {}

    /// The model's name in its owner: a field name, or a key of a store.
    [[nodiscard]] const std::string& prefix() const { return _prefix; }
    void setPrefix(std::string prefix) { _prefix = std::move(prefix); }

    /// "[object Task]"
    [[nodiscard]] std::string toString() const;

    /// The record that changed, and which of its fields did. A store passes on those of its items.
    Signal<IModel&, const FieldNames&> changeSignal;

private:
    std::string _prefix;
};

} // namespace vavar::match3
