/*
 * Keeps counts of boosters and holds an owned count to the cap of its prototype. Setting and
 * adding both go through readExternal, so that the capping and the announcement stay in
 * deserialize. The collection has a record for whatever ident it is asked for, and reading a list
 * updates the records it names without removing the others.
 */
#include "gamePlatform/data/user/UserBoosterData.h"

#include "gamePlatform/data/Fields.h"
#include "gamePlatform/data/WorldData.h"
#include "runtime/base/Numbers.h"
#include "runtime/base/Strings.h"

#include <algorithm>

namespace vavar {

Ref<UserBoosterData> UserBoosterData::fromText(std::string_view text) {
    const std::vector<std::string> parts = split(text, "|");
    // "bomb|3" gives 3 of "bomb", and "bomb" alone gives 0.
    return make<UserBoosterData>(parts.front(), parts.size() > 1 ? parseAmount(parts[1]) : 0);
}

void UserBoosterData::setNum(int num) {
    readExternal(Value::object({{"num", num}}));
}

void UserBoosterData::add(int count) {
    // The sum is taken in 64 bits, since two large ints could overflow before saturate brings the
    // result back into range.
    setNum(saturate(std::int64_t{_num} + count));
}

BoosterPrototype* UserBoosterData::proto() const {
    const WorldData* world = ownersWorld() ? ownersWorld() : WorldData::installed();
    return world ? world->boosterPrototypes()->getProtoByIdent(_ident) : nullptr;
}

bool UserBoosterData::isLocked() const {
    // The missing prototype is tested first; with one, a booster that nobody owns makes owner()
    // throw.
    return !proto() || owner().levels()->last()->proto()->number() < proto()->unlockOnLevel();
}

void UserBoosterData::deserialize(const Value& input) {
    readField(input, "ident", _ident);
    readAmount(input, "num", _num);
    readField(input, "level", _level);
    // Only a booster with a player is capped: with a maxCount of 99, an owned 120 becomes 99,
    // while a reward keeps its 120.
    if (user() && proto()) {
        _num = std::min(_num, proto()->maxCount());
    }
    dispatchChange();
}

void UserBoosterData::serialize(Value& output) const {
    output.set("ident", _ident);
    output.set("num", _num);
    output.set("level", _level);
}

UserBoosterData* UserBoosterCollection::getBoosterByIdent(std::string_view ident) {
    return find(ident) ? find(ident) : file(ident, make<UserBoosterData>(ident));
}

void UserBoosterCollection::deserialize(const Value& input) {
    for (const Value& entry : input["boosters"].items()) {
        getBoosterByIdent(entry["ident"].toString())->readExternal(entry);
    }
    dispatchEvent(DataBaseEvent(DataBaseEvent::CHANGE));
}

void UserBoosterCollection::serialize(Value& output) const {
    output.set("boosters", writtenForms(records()));
}

} // namespace vavar
