#pragma once

#include "core/data/DataContainer.h"
#include "core/data/IExternalizableObject.h"

namespace vavar {

/// Base of every record and collection of the platform.
class DataValueObjectContainer : public DataContainer, public IExternalizableObject {
public:
    /// Removes the children one at a time, from the front.
    virtual void clear() {
        while (numChildren() > 0) {
            removeChildAt(0);
        }
    }

    void readExternal(const Value& input) final { deserialize(input); }
    void writeExternal(Value& output) const final { serialize(output); }

protected:
    DataValueObjectContainer() = default;

    virtual void deserialize(const Value& /*input*/) {}
    virtual void serialize(Value& /*output*/) const {}
};

} // namespace vavar
