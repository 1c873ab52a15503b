/*
 * Gives ScreenCover a batch of pattern tiles to size and place, aligned to the device's screen.
 */
#include "gamePlatform/display/screen/ApplicationBackground.h"

#include "gamePlatform/Assets.h"
#include "gamePlatform/ui/TiledBatch.h"

namespace vavar {

ApplicationBackground::ApplicationBackground()
    : ScreenCover(true, make<TiledBatch>(Assets::getTexture("bg_pattern"))) {}

} // namespace vavar
