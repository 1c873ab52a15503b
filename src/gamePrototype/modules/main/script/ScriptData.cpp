/*
 * Holds the table that turns one incoming message into a sequence of steps. The constructor fills
 * it once, each script pairing a trigger with its steps, and ScriptManager walks it for every
 * message.
 */
#include "gamePrototype/modules/main/script/ScriptData.h"

namespace vavar::match3 {

const FieldTable& Check::fields() const {
    static const FieldTable TABLE{
        field<&Check::action>("action"),
        field<&Check::module>("module"),
        field<&Check::logic>("logic"),
        field<&Check::params>("params"),
    };
    return TABLE;
}

const FieldTable& Script::fields() const {
    static const FieldTable TABLE{
        field<&Script::text>("text"),
        field<&Script::check>("check"),
        field<&Script::execute>("execute"),
    };
    return TABLE;
}

void ScriptStore::addScript(std::string_view label, const Check& trigger, std::initializer_list<Check> steps) {
    // The reference is used only while steps go into the script's own store, so no further script
    // is added meanwhile.
    Script& script = *add();
    script.text = label;
    script.check = trigger;
    for (const Check& step : steps) {
        *script.execute.add() = step;
    }
}

ScriptData::ScriptData() {
    using enum Modules;
    constexpr Actions OPEN = Actions::OPEN;
    constexpr Actions CLOSE = Actions::CLOSE;

    addScript("start", trigger(Actions::INIT, MAIN), {execute(Logic::LOAD_RESOURCE)});
    // START_LEVEL comes first because the data for the modules opened after it is generated from
    // the session and balance it fills.
    addScript("level opening", trigger(OPEN, LEVEL),
              {execute(Logic::START_LEVEL), execute(OPEN, BACKGROUND), execute(OPEN, LEVEL_GUI), execute(OPEN, LEVEL)});
    addScript("level closing", trigger(CLOSE, LEVEL),
              {execute(CLOSE, BACKGROUND), execute(CLOSE, LEVEL_GUI), execute(CLOSE, LEVEL)});
    // MAIN closes last, as it owns the module manager through which the other modules are closed.
    addScript("unloading", trigger(CLOSE, MAIN),
              {execute(CLOSE, BACKGROUND), execute(CLOSE, LEVEL_GUI), execute(CLOSE, LEVEL), execute(CLOSE, MAIN)});
    addScript("win", trigger(OPEN, SUCCESS_WIN), {execute(OPEN, SUCCESS_WIN)});
    addScript("loss", trigger(OPEN, LOSE_WIN), {execute(OPEN, LOSE_WIN)});
}

} // namespace vavar::match3
