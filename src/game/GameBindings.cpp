#include "game/GameBindings.h"

#include "gamePlatform/display/Application.h"
#include "gamePlatform/display/ui/managers/UIManager.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"

namespace vavar {

void bindGameDialogs() {
    // The moves offer

    // The brag
}

void registerGameUIConstructors() {}

void registerMapElements() {}

void installLevelScreen() {}

} // namespace vavar
