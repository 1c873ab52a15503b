#pragma once

#include "gamePlatform/controllers/gfx/LevelPlay.h"

namespace vavar {

class IGamePrototype;
class MapPrototype;

/// Hands out what one win has unlocked, and announces each thing in a dialog of its own.
class PlayUnlocks final : public LevelPlay {
public:
    PlayUnlocks(SystemController& system, LevelData& level) : LevelPlay(system, level) {}

    /// The booster pack that a first pass earns was credited with the win; here its dialog is shown.
    void grant(const IGamePrototype& game, bool isFirstPass);
    /// Adds the booster pack that the level's first pass earns, if it earns one.
    void creditStartBooster();

private:
    struct Unlock {
        std::string type;
        std::string ident;
        std::string title;
        std::string upperText;
        std::string lowerText;
        bool fireworks = true;
        bool present = false;
    };

    void meetObstacles(const IGamePrototype& game);
    void meetObstacle(const std::string& obstacle, int questId, const MapPrototype* map);
    void announceStartBooster();
    void enterLocation();
    void announceAmulets();
    /// An unlock with the usual texts of its kind.
    [[nodiscard]] Unlock describe(const std::string& kind, const std::string& ident) const;
    [[nodiscard]] bool hasSharingReward(const std::string& key) const;

    std::vector<Unlock> _unlockDialogsQueue;
};

} // namespace vavar
