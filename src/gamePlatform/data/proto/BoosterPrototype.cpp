/*
 * Reads boosters from entries of two kinds: a full description, or a limit marked by "maxCount". A
 * full entry leaves `_maxCount` alone and a limit entry leaves all else alone, so the two complete
 * each other in either order. A full entry can also set its booster as the start reward of a
 * level.
 */
#include "gamePlatform/data/proto/BoosterPrototype.h"

#include "common/utils/SafeReadData.h"
#include "gamePlatform/data/Fields.h"
#include "gamePlatform/data/WorldData.h"

namespace vavar {

namespace {

bool isLimitEntry(const Value& entry) {
    return entry["maxCount"].hasValue();
}

} // namespace

void BoosterPrototype::deserialize(const Value& input) {
    if (isLimitEntry(input)) {
        _maxCount = amountOf(input["maxCount"]);
        // Going on would overwrite the booster's other fields with what the limit entry lacks.
        return;
    }
    _ident = input["ident"].toString();
    _statisticName = input["name"].toString();
    _giftId = input["giftId"].toString();
    _packSize = amountOf(input["packSize"]);
    _unlockOnLevel = wholeNumberOf(input["unlockOnLevel"]);
    _chargeable = SafeReadData(input).readBoolean("chargeable");
    _price = MoneyData::fromRecord(input["price"]);
    _pricePackPlusOne = MoneyData::fromRecord(input["pricePackPlusOne"]);
    _pricePackPlusLife = MoneyData::fromRecord(input["pricePackPlusLife"]);
    _pricePackPlusBubbles = MoneyData::fromRecord(input["pricePackPlusBubbles"]);
}

void BoosterPrototypesCollection::deserialize(const Value& input) {
    readEntries(input, "booster_prototypes", [&](const Value& entry) {
        BoosterPrototype* booster = readInto(entry["ident"].toString(), entry);
        if (!isLimitEntry(entry) && booster->packSize() > 0) {
            rewardOnLevel(wholeNumberOf(entry["rewardOnLevel"]), *booster);
        }
    });
}

void BoosterPrototypesCollection::rewardOnLevel(int number, BoosterPrototype& booster) {
    const auto* world = as<WorldData>(parent());
    // Only levels that a map places are found, so the maps must be read before the boosters.
    // Without a world or a matching level the reward is dropped without an error.
    if (LevelPrototypeData* level = world ? world->levelPrototypes()->getProtoByNumber(number) : nullptr) {
        // A level holds one start reward, so a later booster for the same level replaces the
        // earlier one.
        level->setStartReward(&booster, booster.packSize());
    }
}

} // namespace vavar
