#pragma once

#include "runtime/base/Object.h"

namespace vavar {

class WorldData;

/// A record that is told its world when it is attached below one.
class IWorldDataAsset {
public:
    virtual ~IWorldDataAsset() = default;

    /// Null while the record is in no world.
    [[nodiscard]] WorldData* worldData() const { return _worldData.get(); }
    void setWorldData(Weak<WorldData> world) { _worldData = std::move(world); }

private:
    Weak<WorldData> _worldData;
};

} // namespace vavar
