/*
 * Reads settings that are looked up at each call: the field's size from the bubble configuration,
 * the rest from the registered skin. Reads of skin values go through one lookup, so they follow a
 * skin that is registered later.
 */
#include "gamePlatform/ApplicationProperties.h"

#include "gamePlatform/ConfigBubbles.h"
#include "gamePlatform/utils/PropertyFiles.h"
#include "runtime/base/Numbers.h"

#include <cmath>

namespace vavar {

namespace {

const Properties& skin() {
    // Stands in until a skin is registered, so that reads with a fallback already work.
    static const Properties none;
    const Properties* registered = PropertyFiles::find(PropertyFiles::SKIN);
    return registered ? *registered : none;
}

} // namespace

int ApplicationProperties::GAME_FIELD_WIDTH() {
    return ConfigBubbles::fieldSize_width.intValue();
}

int ApplicationProperties::GAME_FIELD_HEIGHT() {
    return ConfigBubbles::fieldSize_height.intValue();
}

int ApplicationProperties::GAME_CHARACTER_HEIGHT() {
    return toInt32(getSkinPropertyNumber("scene.character.height"));
}

std::string ApplicationProperties::getSkinProperty(std::string_view key) {
    return skin().getValueOrDie(key);
}

std::string ApplicationProperties::getSkinProperty(std::string_view key, std::string_view fallback) {
    return skin().getValueOrDefault(key, fallback);
}

double ApplicationProperties::getSkinPropertyNumber(std::string_view key, double fallback) {
    // NaN is the default argument and means that the key is required, so it cannot serve as a
    // fallback itself.
    if (std::isnan(fallback)) {
        return parseLeadingNumber(getSkinProperty(key));
    }
    const auto text = skin().getValueOrDefault(key);
    return text ? parseLeadingNumber(*text) : fallback;
}

bool ApplicationProperties::getSkinPropertyBool(std::string_view key, bool fallback) {
    const auto text = skin().getValueOrDefault(key);
    // Only the exact text "true" counts: "True" or "1" gives false, even when the fallback is
    // true.
    return text ? *text == "true" : fallback;
}

} // namespace vavar
