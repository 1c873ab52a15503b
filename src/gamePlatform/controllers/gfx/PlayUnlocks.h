#pragma once

#include "gamePlatform/controllers/gfx/LevelPlay.h"
#include "gamePlatform/data/user/UserData.h"

namespace vavar {

class IGamePrototype;
class MapPrototype;

/// Decides, inside the credit of a win, what the win unlocks: the booster pack of a first pass,
/// the obstacles met, a new location and the next level's amulets. Each goes into the player's
/// record with a note of the dialog that announces it, so they reach the disk in one write.
class PlayUnlocks final : public LevelPlay {
public:
    PlayUnlocks(SystemController& system, LevelData& level) : LevelPlay(system, level) {}

    /// `obstaclesMet` counts the game's obstacles already credited, and moves past the new ones.
    void credit(const IGamePrototype& game, bool isFirstPass, std::size_t& obstaclesMet);

private:
    void meetObstacles(const IGamePrototype& game, std::size_t& obstaclesMet);
    void meetObstacle(const std::string& obstacle, int questId, const MapPrototype* map);
    void creditStartBooster();
    void enterLocation();
    void noteAmulets();
    /// Quest progress made inside a credit is told once the credit's write has held.
    void trackProgress(int itemType, int itemId, int count, int area = 0);

    /// In the order of the unlocks' discovery; the last is shown first.
    std::vector<UnlockNews> _found;
};

} // namespace vavar
