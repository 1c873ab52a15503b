#pragma once

#include "gamePrototype/display/AnimationsController.h"
#include "jiv/JivClip.h"

namespace vavar::match3 {

/// Asks an item or an obstacle to play whichever of its idle sequences suits its present look.
constexpr std::string_view RANDOM_IDLE = "randomIdle";

/// A clip of an item or an obstacle, by its name in `Monsters`. It neither loops nor takes touches.
[[nodiscard]] inline Ref<JivClip> makeMonsterClip(std::string_view timeline) {
    auto clip = make<JivClip>(AnimationsController::getAsset(AnimationsController::MONSTERS, timeline));
    clip->setLoop(false);
    clip->setTouchable(false);
    return clip;
}

} // namespace vavar::match3
