/*
 * Reads and writes two mute flags, held as 0 or 1 in one object under SETTINGS_KEY.
 */
#include "gamePlatform/data/user/UserSettings.h"

#include "runtime/base/Numbers.h"

namespace vavar {

namespace {

// Parsed from text, so the number 1 and the string "1" both count as set.
bool isSet(const Value& flag) {
    return parseLeadingInteger(flag.toString()) != 0;
}

} // namespace

void UserSettings::setMusicMuted(bool muted) {
    _musicMuted = muted;
    dispatchChange();
}

void UserSettings::setSoundsMuted(bool muted) {
    _soundsMuted = muted;
    dispatchChange();
}

void UserSettings::deserialize(const Value& input) {
    // Without this object both flags stay as they are.
    if (const Value& settings = input[SETTINGS_KEY]; settings.hasValue()) {
        _musicMuted = isSet(settings["muteMusic"]);
        _soundsMuted = isSet(settings["muteSounds"]);
    }
}

void UserSettings::serialize(Value& output) const {
    output.set(SETTINGS_KEY, Value::object({{"muteMusic", int{_musicMuted}}, {"muteSounds", int{_soundsMuted}}}));
}

} // namespace vavar
