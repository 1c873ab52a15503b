#pragma once

#include "runtime/base/Geometry.h"

namespace vavar {

class UserLevelData;

/// What the map screen needs of an element of the type "level".
class IMapLevelButton {
public:
    virtual ~IMapLevelButton() = default;

    /// Shows the level's record anew.
    virtual void refresh() = 0;
    [[nodiscard]] virtual UserLevelData* level() const = 0;
    /// In map units.
    [[nodiscard]] virtual Point mapPosition() const = 0;
};

} // namespace vavar
