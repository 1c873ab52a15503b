#pragma once

#include "runtime/base/Value.h"

namespace vavar {

/// A record that exchanges its content with plain JSON objects.
class IExternalizableObject {
public:
    virtual ~IExternalizableObject() = default;

    /// Takes the keys that are present and leaves the rest of the record as it is.
    virtual void readExternal(const Value& input) = 0;
    /// Adds the record's keys to the caller's object.
    virtual void writeExternal(Value& output) const = 0;

    /// The record written into a new object.
    [[nodiscard]] Value toExternal() const {
        Value output = Value::object();
        writeExternal(output);
        return output;
    }
};

} // namespace vavar
