/*
 * Keeps the whole configuration for lookups by path, and pushes three of its sections into the
 * static `ConfigBubbles`. The typed readers all go through `readObject`, so they share its rule
 * for the default and differ only in the final conversion. Since the tunables are shared by the
 * whole program, a read here affects more than this object.
 */
#include "gamePlatform/data/settings/GameSettings.h"

#include "gamePlatform/ConfigBubbles.h"
#include "runtime/base/Numbers.h"
#include "runtime/base/Strings.h"

namespace vavar {

namespace {

std::vector<Point> pointsOf(const Value& list) {
    std::vector<Point> points;
    for (const Value& point : list.items()) {
        points.push_back({point["x"].toNumber(), point["y"].toNumber()});
    }
    return points;
}

void applyTunable(const Value& entry) {
    if (entry["ident"].toBool()) {
        ConfigBubbles::overrideEntry(entry["ident"].toString(), entry["value"].toNumber());
    }
}

// The two lists of fly positions replace the earlier ones whole; an entry with another ident is
// treated as a plain tunable.
void applyFlySetting(const Value& entry) {
    const std::string ident = entry["ident"].toString();
    if (ident == "fly_positionsLeft") {
        ConfigBubbles::leftFlyPointsHASH = pointsOf(entry["value"]);
    } else if (ident == "fly_positionsRight") {
        ConfigBubbles::rightFlyPointsHASH = pointsOf(entry["value"]);
    } else {
        applyTunable(entry);
    }
}

void applyLuckySetting(const Value& entry) {
    if (entry["ident"].hasValue()) {
        // The value is turned into text first and its leading number taken, unlike the other
        // sections, which convert it directly.
        ConfigBubbles::overrideEntry(entry["ident"].toString(), parseLeadingNumber(entry["value"].toString()));
    }
}

} // namespace

Value GameSettings::readObject(std::string_view path, Value fallback) const {
    const Value* value = _config.find(replaceAll(path, ".", SafeReadData::SEPARATOR));
    // The result is a copy, so it stays usable after a later read replaces `_config`.
    return value && value->toBool() ? Value(*value) : std::move(fallback);
}

ValueArray GameSettings::readArray(std::string_view path, ValueArray fallback) const {
    return readObject(path, std::move(fallback)).items();
}

std::string GameSettings::readString(std::string_view path, std::string_view fallback) const {
    return readObject(path, fallback).toString();
}

double GameSettings::readNumber(std::string_view path, double fallback) const {
    return readObject(path, fallback).toNumber();
}

bool GameSettings::readBoolean(std::string_view path, bool fallback) const {
    return readObject(path, fallback).toBool();
}

void GameSettings::deserialize(const Value& input) {
    _config = SafeReadData(input);
    std::ranges::for_each(input["bubble_settings"].items(), applyTunable);
    std::ranges::for_each(input["fly_settings"].items(), applyFlySetting);

    const Value& lucky = input["lucky_random_settings"];
    std::ranges::for_each(lucky.items(), applyLuckySetting);
    // The section is walked both as a list and as an object. For an object only the member's value
    // is passed on, so the ident comes from inside the entry and not from the member's key.
    std::ranges::for_each(lucky.members(), applyLuckySetting, &Member::value);
}

} // namespace vavar
