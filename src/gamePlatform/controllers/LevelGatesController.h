#pragma once

#include "gamePlatform/controllers/PlatformController.h"
#include "gamePlatform/data/user/UserLevelGateStatus.h"

namespace vavar {

class MapComponentEvent;
class UserLevelData;

/// Keeps the gates of the map: it starts a gate's wait, shows its lock dialog, and opens it once
/// the time has passed, friends have helped or the price was paid.
class LevelGatesController final : public PlatformController {
public:
    explicit LevelGatesController(SystemController& system);

    /// Opens the level's gate if it may be opened. True if it is locked and its dialog was queued.
    bool processLevelLock(UserLevelData* level);
    void unlockCurrentGate(UserLevelData* level, UserLevelGateStatus byWhat);

private:
    void onLevelBegin(MapComponentEvent& event);
    void onMapShow();
    void showLock(UserLevelData* level);
    void announceLocation(const std::string& location);
    void refreshButtonsFrom(UserLevelData* level);
};

} // namespace vavar
