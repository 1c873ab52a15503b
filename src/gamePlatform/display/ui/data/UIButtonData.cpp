/*
 * Reads a button's settings once, in the constructor, after the base class has taken in the
 * description. readState() fills key, content and sound for one state at a time, with an empty
 * object as content where the icons have none.
 */
#include "gamePlatform/display/ui/data/UIButtonData.h"

namespace vavar {

UIButtonData::UIButtonData(Value description) : UIComponentData(std::move(description)) {
    const Value& settings = properties.input();
    action = settings["action"].toString();
    text = settings["text"].toString();
    inHolder = settings["inHolder"].toBool();

    const Value& icons = settings["icons"];
    // Sounds count only beside icons.
    const Value sounds = icons.hasValue() ? settings["sounds"] : Value();
    const auto readState = [&](std::string_view state, std::string& key, Value& view, std::string& sound) {
        view = icons[state].isObject() ? icons[state] : Value::object();
        key = view[TARGET_IDENT].toString();
        sound = sounds[state].toString();
    };
    readState("up", viewUpKey, viewUpContent, soundUpKey);
    readState("over", viewOverKey, viewOverContent, soundOverKey);
    // The settings say "down" for what the fields call pressed.
    readState("down", viewPressedKey, viewPressedContent, soundPressedKey);
    readState("disabled", viewDisabledKey, viewDisabledContent, soundDisabledKey);
}

} // namespace vavar
