#pragma once

#include "core/data/DataValueObjectContainer.h"
#include "runtime/base/Clock.h"

#include <map>

namespace vavar {

/// The rules of lives, from "energy_settings".
class EnergySettings final : public DataValueObjectContainer {
public:
    /// The lives that a lost or abandoned level takes, and that starting one needs.
    [[nodiscard]] int legacyLevelCost() const { return _legacyLevelCost; }
    /// Every such time, that amount of lives comes back.
    [[nodiscard]] Milliseconds energyRegenerationTime() const { return _energyRegenerationTime; }
    [[nodiscard]] int energyRegenerationAmount() const { return _energyRegenerationAmount; }

    /// The maximum of the highest marker not above that level, or else of the lowest marker.
    [[nodiscard]] int getMaximumLivesAfterLevel(int levelNumber) const;

protected:
    void deserialize(const Value& input) override;

private:
    int _legacyLevelCost = 0;
    Milliseconds _energyRegenerationTime = 0;
    int _energyRegenerationAmount = 0;
    std::map<int, int> _markers;
    mutable std::map<int, int> _answers;
};

} // namespace vavar
