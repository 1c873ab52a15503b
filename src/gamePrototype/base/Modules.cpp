/*
 * Gives the enums used in messages their string names, with one static table for each enum.
 */
#include "gamePrototype/base/Modules.h"

namespace vavar::match3 {

EnumNames namesOf(Modules) {
    // Slots follow the enum: LEVEL_GUI is 3 and reads "level_gui". An enumerator inserted without
    // a name in the same slot would shift the names after it.
    static constexpr std::string_view NAMES[] = {"",          "main",        "level",    "level_gui", "background",
                                                 "preloader", "success_win", "lose_win", "editor"};
    return NAMES;
}

EnumNames namesOf(Actions) {
    static constexpr std::string_view NAMES[] = {"", "open", "close", "update", "logic", "init", "select"};
    return NAMES;
}

// The unnamed parameter only picks the overload; its value is not read.
EnumNames namesOf(Logic) {
    static constexpr std::string_view NAMES[] = {
        "",          "unloadResource", "loadResource", "changeRegime",     "boosterCancel",
        "levelMove", "levelScore",     "levelTask",    "levelTaskMonster", "checkLevel",
        "testGame",  "sendLevel",      "successClose", "successContinue",  "startLevel",
        "retryGame", "resumeGame",     "loseClose",    "levelEnabled",     "addTurns",
    };
    return NAMES;
}

} // namespace vavar::match3
