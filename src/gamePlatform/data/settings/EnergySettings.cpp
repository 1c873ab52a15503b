/*
 * Reads the rules of lives and looks up the maximum for a level among the markers; without an
 * "energy_settings" section a read changes nothing.
 */
#include "gamePlatform/data/settings/EnergySettings.h"

#include "gamePlatform/data/Fields.h"

namespace vavar {

int EnergySettings::getMaximumLivesAfterLevel(int levelNumber) const {
    int& answer = _answers[levelNumber];
    if (answer == 0 && !_markers.empty()) {
        const auto above = _markers.upper_bound(levelNumber);
        // The marker before the first one above the level applies. With markers 1 and 20, level 19
        // takes that of 1 and level 20 its own; level 0 has none below it and takes that of 1.
        answer = (above == _markers.begin() ? above : std::prev(above))->second;
    }
    return answer;
}

void EnergySettings::deserialize(const Value& input) {
    const Value& settings = input["energy_settings"];
    if (!settings.hasValue()) {
        return;
    }
    _legacyLevelCost = settings["legacy_level_cost"].toInt();
    _energyRegenerationTime = settings["energy_regeneration_time"].toInt();
    _energyRegenerationAmount = settings["energy_regeneration_amount"].toInt();
    _markers.clear();
    for (const auto& [level, lives] : settings["max_energy_after_levels"].members()) {
        _markers[parseInteger(level)] = lives.toInt();
    }
}

} // namespace vavar
