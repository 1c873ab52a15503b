// The state file. One that is not set aside as damaged must load, or the game could never start again.

#include "Harness.h"
#include "World.h"
#include "gamePlatform/data/user/SavedState.h"

void vavar::fuzz(std::string_view input) {
    if (const Result<Value> state = parseSavedState(input)) {
        const World world;
        world.player->readExternal(*state);
        world.usePlayer();
    }
}
