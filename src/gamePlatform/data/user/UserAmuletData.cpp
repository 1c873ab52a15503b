/*
 * Tracks when each amulet was last used and picks one amulet for each slot. Records are made on
 * demand: getAmuletByIdent files a new one when the world has a prototype for the ident, and both
 * the choice by slot and the reading of a list go through it. Whether an amulet is unlocked
 * depends on its owner's levels, so a record needs a player before isUnlocked can answer.
 */
#include "gamePlatform/data/user/UserAmuletData.h"

#include "gamePlatform/data/DataServices.h"
#include "gamePlatform/data/Fields.h"
#include "gamePlatform/data/WorldData.h"
#include "runtime/base/Numbers.h"

#include <algorithm>

namespace vavar {

namespace {

constexpr double MILLISECONDS_PER_SECOND = 1000;

// A locked amulet never displaces the kept one, so among locked ones the first met stays. For a
// player at 10 levels, an amulet from level 5 beats one from level 20 whichever comes first.
bool outranks(const UserAmuletData& later, const UserAmuletData& kept) {
    return later.isUnlocked() && (!kept.isUnlocked() || later.proto()->levelFrom() > kept.proto()->levelFrom());
}

} // namespace

bool UserAmuletData::isUnlocked() const {
    return owner().levels()->amount() >= _proto->levelFrom();
}

void UserAmuletData::startCooldown() {
    _cooldownStart = static_cast<double>(currentServerTime()) / MILLISECONDS_PER_SECOND;
}

int UserAmuletData::cooldownRemainsInSeconds() const {
    if (_cooldownStart == 0) {
        return 0;
    }
    // Whole milliseconds, so that rounding cannot cost a fresh cooldown its first second. A start later
    // than now was saved before the clock was set back, and counts as now.
    const Milliseconds start = toMoment(std::round(_cooldownStart * MILLISECONDS_PER_SECOND));
    const Milliseconds passed = std::max<Milliseconds>(currentServerTime() - start, 0);
    const Seconds left = _proto->cooldownInSeconds() - static_cast<double>(passed) / MILLISECONDS_PER_SECOND;
    // After the cooldown has run out, the difference is negative and the floor of 0 reports the
    // amulet as ready; the stored start is left as it is.
    return std::max(0, saturate(toInt64(left)));
}

void UserAmuletData::deserialize(const Value& input) {
    if (const Value start = input["cooldown"].toNumber(); start.toBool()) {
        _cooldownStart = start.toNumber();
    }
}

void UserAmuletData::serialize(Value& output) const {
    output.set("ident", _proto->ident());
    output.set("cooldown", _cooldownStart);
}

UserAmuletData* UserAmuletCollection::getAmuletByIdent(std::string_view ident) {
    if (UserAmuletData* held = find(ident)) {
        return held;
    }
    AmuletPrototype* proto = ownersWorld() ? ownersWorld()->amuletPrototypes()->getProtoByIdent(ident) : nullptr;
    return proto ? file(ident, make<UserAmuletData>(proto)) : nullptr;
}

std::vector<Ref<UserAmuletData>> UserAmuletCollection::getCurrentAmulets() {
    if (!ownersWorld()) {
        return {};
    }
    std::map<int, UserAmuletData*> bySlot;
    for (const auto& proto : ownersWorld()->amuletPrototypes()->toArray()) {
        UserAmuletData* amulet = getAmuletByIdent(proto->ident());
        // A slot met for the first time holds null here, which must be tested before outranks
        // dereferences it.
        if (UserAmuletData*& kept = bySlot[proto->slot()]; !kept || outranks(*amulet, *kept)) {
            kept = amulet;
        }
    }
    std::vector<Ref<UserAmuletData>> current;
    current.reserve(bySlot.size());
    for (const auto& [slot, amulet] : bySlot) {
        current.emplace_back(amulet);
    }
    return current;
}

void UserAmuletCollection::deserialize(const Value& input) {
    // Without this check, input that lacks the list would empty the collection; a list that is
    // present but empty does clear it.
    if (!input.has("amulets")) {
        return;
    }
    clear();
    for (const Value& entry : input["amulets"].items()) {
        if (UserAmuletData* amulet = getAmuletByIdent(entry["ident"].toString())) {
            amulet->readExternal(entry);
        }
    }
    dispatchChange();
}

void UserAmuletCollection::serialize(Value& output) const {
    output.set("amulets", writtenForms(records()));
}

} // namespace vavar
