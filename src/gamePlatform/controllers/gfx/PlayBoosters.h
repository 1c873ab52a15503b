#pragma once

#include "gamePlatform/controllers/gfx/GamePrototypeEvent.h"
#include "gamePlatform/controllers/gfx/IGamePrototype.h"
#include "gamePlatform/controllers/gfx/LevelPlay.h"

namespace vavar {

class BoosterPrototype;

/// Tells the booster buttons which boosters are picked up and how far the chargeable ones have
/// charged. It also runs boosters for a game that leaves that to the platform.
class PlayBoosters final : public LevelPlay {
public:
    PlayBoosters(SystemController& system, LevelData& level) : LevelPlay(system, level) {}

    void follow(IGamePrototype& game);
    void publish() const;
    /// Runs it from the stock or a full charge, or else offers to buy it.
    void press(std::string_view ident);

private:
    void onSelect(GamePrototypeEvent& event);
    void onUse(GamePrototypeEvent& event);
    void onCharge(GamePrototypeEvent& event);
    void runPaid(BoosterPrototype* booster);
    void run(const BoosterPrototype& booster, const std::string& source);
    [[nodiscard]] bool isCharged() const { return _currentBoosterCharge >= level().boosterChargesTotal(); }

    Weak<IGamePrototype> _game;
    std::vector<std::string> _activeBoosters;
    int _currentBoosterCharge = 0;
};

} // namespace vavar
