#pragma once

#include "gamePlatform/controllers/PlatformController.h"
#include "gamePlatform/data/proto/RewardPrototypeData.h"
#include "runtime/base/Clock.h"
#include "runtime/base/Timer.h"

namespace vavar {

class ServerControllerEvent;

/// Regenerates lives, credits rewards and is the only writer of the player's state.
/// Any number of save requests in one frame become one write.
class UserController final : public PlatformController {
public:
    explicit UserController(SystemController& system) : PlatformController(system) {}

    void saveUser();
    /// Writes a requested save now, for when the game may not get another turn.
    void flush();

    /// It has no meaning while the player's life timer is 0.
    [[nodiscard]] Milliseconds timeForNextLife() const;

    // The callers of these three save.

    /// Starts or extends the unlimited lives, and fills the ordinary ones.
    void addGodModeSeconds(int seconds);
    void takeReward(const RewardPrototypeData& reward);
    void takeRewardList(const std::vector<RewardPrototypeData>& rewards);

    /// Applies the player's two sound switches.
    void setSoundState();

private:
    void onCreate() override;
    void creditOfflineLives();
    void onPlayerChange();
    void runLifeTimer();
    void addLife();
    bool convertGodMinutes();
    void takeMoney(const MoneyData& money);
    void onSettingsChange();
    void write();
    void onServerAnswer(ServerControllerEvent& answer);

    Timer _lifeCall;
    Timer _saveTimer;
};

} // namespace vavar
