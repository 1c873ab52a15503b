/*
 * Boots a game and waits for the map component, then runs a little longer so that a test starts
 * from a settled screen. The accessors look the map and its buttons up anew on each call, so a
 * test should call them again after the map is replaced rather than keep an old reference.
 */
#pragma once

#include "gamePlatform/display/map/MapComponent.h"
#include "gamePlatform/display/map/elements/MapLevelButton.h"
#include "gamePlatform/managers/ComponentRegistry.h"
#include "harness/BootedGame.h"

namespace vavar {

/// The game on its map, at rest.
class MapGame final : public BootedGame {
public:
    explicit MapGame(const BootSettings& settings = {}) : BootedGame(settings) {
        until(ComponentRegistry::MAP);
        run(1.1);
    }

    [[nodiscard]] static MapComponent& screen() {
        return *as<MapComponent>(Application::components()->take(ComponentRegistry::MAP));
    }
    [[nodiscard]] static Map& map() { return *screen().map(); }
    [[nodiscard]] MapLevelButton& button(int number) const {
        return *as<MapLevelButton>(screen().getButtonByLevel(level(number)->proto()));
    }
    void centreOn(int number) const { screen().moveToLevel(level(number)->proto()); }
};

} // namespace vavar
