#pragma once

#include "gamePlatform/controllers/PlatformController.h"
#include "gamePlatform/data/proto/RewardPrototypeData.h"
#include "gamePlatform/data/user/CreditJournal.h"
#include "runtime/base/Clock.h"
#include "runtime/base/Timer.h"

namespace vavar {

class ServerControllerEvent;

/// Regenerates lives, credits rewards and is the only writer of the player's state.
/// Any number of save requests in one frame become one write.
class UserController final : public PlatformController {
public:
    explicit UserController(SystemController& system);

    void saveUser();
    /// Writes a requested save now, for when the game may not get another turn, and the write that
    /// the journal keeps pending while a credit or its news waits for one. While unlimited lives
    /// run it writes anyway, so that the saved state knows how much of them is left.
    void flush();
    /// Writes the player now and returns once the state is on disk. False if it did not get there.
    [[nodiscard]] bool saveNow();
    /// Every credit goes through it, and is made durable before the outside world hears of it.
    [[nodiscard]] CreditJournal& journal() { return _journal; }
    /// While the player is connected, uploads what they hold on disk, credits included: another
    /// device of the account knows of those at its next synchronisation. The first ask uploads at
    /// once; those made while one is under way, or a second after it, become one more upload.
    void uploadCredits();

    /// It has no meaning while the player's life timer is 0.
    [[nodiscard]] Milliseconds timeForNextLife() const;

    // The callers of these three save. Inside a credit of the journal, the quest progress that
    // they make waits for the credit's write.

    /// Starts or extends the unlimited lives, and fills the ordinary ones.
    void addGodModeSeconds(int seconds);
    void takeReward(const RewardPrototypeData& reward);
    void takeRewardList(const std::vector<RewardPrototypeData>& rewards);

    /// Applies the player's two sound switches.
    void setSoundState();

private:
    struct Lives {
        int count = 0;
        Milliseconds periodStart = 0;
    };

    void onCreate() override;
    /// The lives with every whole period that has passed. The running one keeps its phase.
    [[nodiscard]] Lives regenerated() const;
    [[nodiscard]] Value recordOf(Lives lives) const;
    void creditOfflineLives();
    void onPlayerChange();
    void awaitNextLife();
    /// Saves when the unlimited lives end, so that the saved state knows them to be over.
    void awaitUnlimitedLivesEnd();
    void addLife();
    void updateAndSave(const Value& update);
    bool convertGodMinutes();
    void takeMoney(const MoneyData& money);
    void onSettingsChange();
    /// A requested save, or the journal's pending write.
    void write();
    /// Hands the player to the server's state file; the write may still be under way.
    void writeState();
    void onServerAnswer(ServerControllerEvent& answer);
    void upload();

    CreditJournal _journal;
    Timer _lifeCall;
    Timer _unlimitedLivesEnd;
    Timer _saveTimer;
    bool _awaitsOffers = false;
    /// An upload of the credits is under way, or ended less than a second ago, and another was
    /// asked for meanwhile.
    Timer _uploadSpacing;
    bool _uploading = false;
    bool _uploadAgain = false;
};

} // namespace vavar
