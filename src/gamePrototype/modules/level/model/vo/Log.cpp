/*
 * Names the log types and keeps a level's logs in order. A log's key is its position, so keys hold
 * until `removeAll` and then start again from 0.
 */
#include "gamePrototype/modules/level/model/vo/Log.h"

namespace vavar::match3 {

// The names follow the enum's order; insert both at the same position.
EnumNames namesOf(LogType) {
    static constexpr std::string_view NAMES[] = {
        "createLevel",  "createItems",  "replaceItems",      "replaceItemsRevert", "gravity",        "removeMatch3",
        "removeMatch4", "removeMatch5", "removeMatch6",      "removeMatch7",       "removeMatch8",   "removeLine",
        "removeItem",   "magnit",       "removeIngredients", "blockChange",        "changeFrozen",   "gradeChange",
        "colorChange",  "graySet",      "grayDrop",          "changeCounter",      "animateCounter", "addCounter",
        "shuffleItems", "hintMatch",    "treeItemsFly",      "superFly",           "showStarFX",
    };
    return NAMES;
}

// The key is taken before the signal, so it stays right even if a listener adds another log. A
// deque keeps references to earlier logs valid while it grows at the end.
int LogStore::add(Log log) {
    const int key = length();
    addSignal.dispatch(_logs.emplace_back(std::move(log)));
    return key;
}

const Log* LogStore::get(int key) const {
    return key >= 0 && key < length() ? &_logs[static_cast<std::size_t>(key)] : nullptr;
}

} // namespace vavar::match3
