#pragma once

#include "runtime/base/Object.h"

#include <string>

namespace vavar {

class IBaseController;
class LevelData;
class LevelPrototypeData;

/// The launch arguments of one showing of a screen: `{.baseController = system, .config = level}`.
struct ComponentControllerInfo {
    IBaseController* baseController = nullptr;
    bool needBlackScreen = false;

    /// For the level screen: the level to play.
    Ref<LevelData> config;
    std::string ident;

    /// For the map: the level to scroll to, and whether the play just ended opened it.
    Ref<LevelPrototypeData> focus;
    bool focusIsUnlocked = false;
};

} // namespace vavar
