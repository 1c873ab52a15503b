/*
 * Brings a level's button into view on the map, and taps it if asked. Both commands share one
 * helper, which waits until the map is shown, looks the level up by its ident, and moves the map
 * there.
 */
#include "drive/Command.h"
#include "drive/Elements.h"
#include "gamePlatform/data/WorldData.h"
#include "gamePlatform/display/Application.h"
#include "gamePlatform/display/map/MapComponent.h"
#include "gamePlatform/managers/ComponentRegistry.h"

namespace vavar::drive {
namespace {

// Null unless the application runs, its map screen exists and is visible, and that screen holds a
// map.
MapComponent* shownMap() {
    ComponentManager* screens = Application::current() ? Application::components() : nullptr;
    auto* map = screens ? as<MapComponent>(screens->take(ComponentRegistry::MAP)) : nullptr;
    return map && map->visible() && map->map() ? map : nullptr;
}

/// Returns the name of the level's button.
std::string scrollToLevel(Driver& driver, Arguments& arguments) {
    const std::string ident = arguments.word();
    // The wait must come first, because the result of shownMap() is dereferenced below without a
    // check.
    driver.runUntil([] { return shownMap() != nullptr; }, "the map is not shown");
    const LevelPrototypeData* level = WorldData::installed()->levelPrototypes()->getProtoByIdent(ident);
    if (!level) {
        throw Error("the map has no level " + ident);
    }
    shownMap()->moveToLevel(level);
    return "level_" + ident;
}

void level(Driver& driver, Arguments& arguments) {
    // The scrolling happens while the arguments are evaluated, so the map has moved before the tap
    // looks for the button.
    tapElement(driver.phone(), scrollToLevel(driver, arguments));
}

void scroll(Driver& driver, Arguments& arguments) {
    scrollToLevel(driver, arguments);
}

constexpr Command COMMANDS[]{
    {"level N", "scrolls the map to that level's button and taps it", level},
    {"scroll N", "only scrolls there", scroll},
};

} // namespace

std::span<const Command> mapCommands() {
    return COMMANDS;
}

} // namespace vavar::drive
