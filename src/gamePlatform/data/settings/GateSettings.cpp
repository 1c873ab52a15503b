/*
 * Reads the level gates into a map ordered by level number, which the lookups by level and the
 * search for the next gate share.
 */
#include "gamePlatform/data/settings/GateSettings.h"

#include "gamePlatform/data/Fields.h"
#include "gamePlatform/data/user/UserData.h"

namespace vavar {

int GateSettings::getNearestNextLocationLevelNumber(const UserLevelData* level) const {
    if (!level || !level->user()) {
        return -1;
    }
    // The search includes the level itself: with gates at 15 and 30, level 15 starts at 15 and
    // level 16 at 30. Gates whose level the player lacks, or whose status is `ABSENT`, are passed
    // over.
    for (auto gate = _gates.lower_bound(level->proto()->number()); gate != _gates.end(); ++gate) {
        const UserLevelData* held = level->user()->levels()->getLevelByIdent(std::to_string(gate->first));
        if (held && held->gateStatus() != UserLevelGateStatus::ABSENT) {
            return gate->first;
        }
    }
    return -1;
}

void GateSettings::deserialize(const Value& input) {
    constexpr Milliseconds SECOND = 1000;
    _gates.clear();
    for (const Value& entry : input["level_gates"].items()) {
        _gates[parseInteger(entry["level"])] = {
            .price = parseInteger(entry["price"]),
            .duration = parseInteger(entry["duration"]) * SECOND,
            .location = entry["location"].toString(),
        };
    }
}

GateSettings::Gate GateSettings::gateAt(int number) const {
    // A lookup must not insert an empty gate, since the search above walks every entry of the map.
    const auto found = _gates.find(number);
    return found == _gates.end() ? Gate() : found->second;
}

} // namespace vavar
