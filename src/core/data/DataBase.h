#pragma once

#include "core/data/DataContainer.h"
#include "core/data/DataError.h"

namespace vavar {

/// The root of the data tree. It has no name and never a parent.
class DataBase final : public DataContainer {
public:
    void setName(std::string /*name*/) override { throw DataError(DataError::Code::rootRenamed); }

protected:
    [[nodiscard]] bool acceptsParent() const override { return false; }
};

} // namespace vavar
