#pragma once

#include "gamePlatform/controllers/PlatformController.h"
#include "gamePlatform/data/level/LevelData.h"

namespace vavar {

class UserLevelData;

/// Base of the level screen's helpers, which all work on the one level that is being played.
class LevelPlay : public PlatformController {
protected:
    LevelPlay(SystemController& system, LevelData& level) : PlatformController(system), _level(&level) {}

    [[nodiscard]] LevelData& level() const { return *_level; }
    [[nodiscard]] const std::string& ident() const { return _level->levelIdent; }
    /// The player's record of the level; null for a level that no map places.
    [[nodiscard]] UserLevelData* record() const;

private:
    Ref<LevelData> _level;
};

} // namespace vavar
