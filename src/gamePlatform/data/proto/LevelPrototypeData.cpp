/*
 * Makes level records on demand and loads a level's configuration when it is asked for. Lookups by
 * number, neighbours and the star count all go through `getProtoByIdent`, so walking the levels
 * also creates them, and the maps must be in place first. A load passes from the installed file
 * source through the configured parser into `takeConfig`, whose outcome goes to the callback.
 */
#include "gamePlatform/data/proto/LevelPrototypeData.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/data/DataServices.h"
#include "gamePlatform/data/WorldData.h"
#include "runtime/base/Log.h"

namespace vavar {

std::string LevelPrototypeData::url() const {
    // Pads to three digits but never cuts: 7 gives "007.xml" and 1234 gives "1234.xml".
    return fmt::format("{:03}.xml", _number);
}

void LevelPrototypeData::loadConfig(ConfigCallback callback) {
    const auto deliver = [this, callback = std::move(callback)](const Result<void>& outcome) {
        if (outcome) {
            // Sent before the callback runs, and also when the configuration was already there.
            dispatchEvent(DataBaseEvent(DataBaseEvent::CHANGE));
        } else {
            logDebug("LevelPrototypeData ERROR! {}", outcome.error());
        }
        callback(outcome);
    };
    if (_config) {
        deliver({});
        return;
    }
    if (!ILevelFiles::installed() || !ApplicationProperties::LEVELCONFIG_IMPLEMENTATION) {
        throw Error("Levels cannot be loaded before their source and their format are set");
    }
    ILevelFiles::installed()->load(url(),
                                   {this, [this, deliver](Result<std::string>& file) { deliver(takeConfig(file)); }});
}

void LevelPrototypeData::setStartReward(BoosterPrototype* booster, int count) {
    _startRewardBooster = booster;
    _startRewardBoosterCount = count;
}

void LevelPrototypeData::deserialize(const Value& input) {
    readField(input, "ident", _ident);
    // The same field is read twice, as text and as a number: "42" gives the number 42.
    parseField(input, "ident", _number);
}

LevelPrototypeData* LevelPrototypeData::neighbour(int step) const {
    // Adding in 64 bits keeps a step past the largest number from overflowing.
    return worldData() ? worldData()->levelPrototypes()->getProtoByNumber(saturate(std::int64_t{_number} + step))
                       : nullptr;
}

Result<void> LevelPrototypeData::takeConfig(const Result<std::string>& file) {
    // The parser runs only if the file was read; otherwise the read's own error is passed on.
    const auto config = file ? ApplicationProperties::LEVELCONFIG_IMPLEMENTATION(*file) : file.failure();
    if (!config) {
        // `_config` is still null here, which is what lets a later `loadConfig` try again.
        return Failure{fmt::format("Level file {}: {}", url(), config.error())};
    }
    _config = *config;
    return {};
}

LevelPrototypeData* LevelPrototypesCollectionData::getProtoByIdent(std::string_view ident) {
    // The maps are asked before the known records, so even a level made earlier is null once no
    // map places it.
    if (!worldData() || !worldData()->maps()->getMapWithLevel(ident)) {
        return nullptr;
    }
    if (LevelPrototypeData* known = find(ident)) {
        return known;
    }
    // The ident alone is enough, since `deserialize` derives the number from it.
    return parseInteger(ident) > 0 ? readInto(ident, Value::object({{"ident", ident}})) : nullptr;
}

int LevelPrototypesCollectionData::totalStars() {
    if (!_totalStars) {
        int levels = 0;
        // Counts up to the first gap: levels 1, 2, 3 and 5 count as three and give 9 stars.
        while (getProtoByNumber(levels + 1)) {
            ++levels;
        }
        // The result is kept for good, so a call before all maps are read would fix too low a
        // total.
        _totalStars = levels * STARS_PER_LEVEL;
    }
    return *_totalStars;
}

} // namespace vavar
