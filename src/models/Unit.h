#pragma once

#include "models/Field.h"
#include "models/IModel.h"

namespace vavar::match3 {

struct FieldChange {
    std::string_view name;
    Value oldValue;
    Value value;
};

using FieldChanges = std::vector<FieldChange>;

/// An observable record. A subclass has ordinary members and lists them in `fields`. Writing a
/// member is silent; `updateData` and `updateField` tell the listeners.
class Unit : public IModel {
public:
    using IModel::IModel;
    Unit(const Unit& other) : IModel(other) {}
    Unit& operator=(const Unit&) { return *this; }

    [[nodiscard]] virtual const FieldTable& fields() const = 0;

    [[nodiscard]] Value data() const override;
    /// Takes the keys that name fields. Nested models report their own changes first; then, if a
    /// field of this record changed, `signal`, `changeSignal` and `diffSignal` fire once each.
    void updateData(const Value& data) override;
    /// Changes one field, with no `diffSignal`.
    void updateField(std::string_view name, const Value& value);
    void dispose() override;

    Signal<const FieldNames&> signal;
    Signal<Unit&, const FieldChanges&> diffSignal;
};

} // namespace vavar::match3
