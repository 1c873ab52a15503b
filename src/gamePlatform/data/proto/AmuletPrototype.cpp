/*
 * Reads amulets from the configuration and selects them by level. Each query takes its own list of
 * the records and strikes out those that do not fit, so changing the returned list leaves the
 * collection alone, though the amulets in it are shared.
 */
#include "gamePlatform/data/proto/AmuletPrototype.h"

#include "gamePlatform/data/Fields.h"
#include "gamePlatform/data/proto/LevelPrototypeData.h"

namespace vavar {

void AmuletPrototype::deserialize(const Value& input) {
    constexpr std::int64_t SECONDS_PER_MINUTE = 60;
    const auto rangeEnd = [&](std::size_t index) { return input["levelsRange"][index].toInt(); };
    _ident = input["ident"].toString();
    _type = input["type"].toString();
    _slot = input["statisticSlotId"].toInt();
    // The product is formed in 64 bits and then clamped: 90 minutes give 5400 seconds, while
    // 40000000 minutes stop at 2147483647.
    _cooldownInSeconds = saturate(input["cooldownMinutes"].toInt() * SECONDS_PER_MINUTE);
    _price = input["price"].toInt();
    _levelFrom = rangeEnd(0);
    _levelTo = rangeEnd(1);
}

AmuletPrototypesCollection::Amulets
AmuletPrototypesCollection::getAmuletProtosUnlockOnLevel(const LevelPrototypeData* level) const {
    Amulets amulets = records();
    // Without a level every amulet is struck out, so the result is empty.
    std::erase_if(amulets, [&](const auto& amulet) { return !level || amulet->levelFrom() != level->number(); });
    return amulets;
}

AmuletPrototypesCollection::Amulets AmuletPrototypesCollection::getAmuletProtosByLevelNumber(int number) const {
    Amulets amulets = records();
    // Both ends belong to the range: 10 to 20 holds level 20 but not 21.
    std::erase_if(amulets,
                  [&](const auto& amulet) { return number < amulet->levelFrom() || number > amulet->levelTo(); });
    return amulets;
}

void AmuletPrototypesCollection::deserialize(const Value& input) {
    readEntries(input, "amulet_prototypes", [&](const Value& entry) { readInto(entry["ident"].toString(), entry); });
}

} // namespace vavar
