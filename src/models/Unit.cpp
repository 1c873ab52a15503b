/*
 * Copies values between a record's members and a `Value` by way of the table that `fields`
 * returns. An update finds the field by its key, compares the old value loosely with the new one,
 * writes it and notes the change. The listeners are called only after the whole update is written,
 * so they never see a half-updated record.
 */
#include "models/Unit.h"

namespace vavar::match3 {

namespace {

bool isScalar(const Value& value) {
    return !value.isArray() && !value.isObject();
}

// 5, "5" and 5.0 are one value, and so are 1 and true. A list or an object always counts as new.
bool looselyEqual(const Value& a, const Value& b) {
    // Null equals only null, not 0 or an empty string.
    if (!a.hasValue() || !b.hasValue()) {
        return a.hasValue() == b.hasValue();
    }
    // Two strings are compared as text, so "5" and "5.0" differ.
    if (a.isString() && b.isString()) {
        return a == b;
    }
    return isScalar(a) && isScalar(b) && a.toNumber() == b.toNumber();
}

} // namespace

Value Unit::data() const {
    Value data = Value::object();
    for (const Field& field : fields()) {
        data.set(field.name, field.get(*this));
    }
    return data;
}

void Unit::updateData(const Value& data) {
    const FieldTable& table = fields();
    // A level file fills a thousand fields that nobody listens to.
    const bool isHeard = signal.numListeners() + changeSignal.numListeners() + diffSignal.numListeners() > 0;
    FieldNames names;
    FieldChanges changes;
    for (const auto& [key, value] : data.members()) {
        const Field* field = table.find(key);
        if (!field) {
            continue;
        }
        // A model is handed its data without a comparison and is never listed among this record's
        // changes. With no listeners, the old values need not be read at all.
        if (field->type == FieldType::MODEL || !isHeard) {
            field->set(*this, value);
        } else if (Value oldValue = field->get(*this); !looselyEqual(oldValue, value)) {
            field->set(*this, value);
            names.push_back(field->name);
            // The new value is read back from the member, so listeners get what the field now
            // holds and not what was passed in.
            changes.push_back({field->name, std::move(oldValue), field->get(*this)});
        }
    }
    if (!names.empty()) {
        signal.dispatch(names);
        changeSignal.dispatch(*this, names);
        diffSignal.dispatch(*this, changes);
    }
}

void Unit::updateField(std::string_view name, const Value& value) {
    const Field* field = fields().find(name);
    // Model fields get no special treatment here: one that is given an object always counts as
    // changed, and this record reports it.
    if (field && !looselyEqual(field->get(*this), value)) {
        field->set(*this, value);
        const FieldNames names{field->name};
        signal.dispatch(names);
        changeSignal.dispatch(*this, names);
    }
}

void Unit::dispose() {
    signal.removeAll();
    changeSignal.removeAll();
    diffSignal.removeAll();
    // The listeners are gone by now, so nothing a field does while it is disposed of reaches them
    // through this record.
    for (const Field& field : fields()) {
        field.dispose(*this);
    }
}

} // namespace vavar::match3
