#pragma once

#include "gamePlatform/data/level/EndLevelInfo.h"
#include "gamePlatform/display/windows/base/LayoutDialog.h"

namespace vavar {

class Toggle;

/// What the buttons of the dialog after a level do. After a win they lead on, to the next level and
/// to telling friends; after a loss they send the player's choice as an `EndLevelDialogEvent`.
class EndLevelDialogBase : public LayoutDialog {
public:
    void close() override;

protected:
    explicit EndLevelDialogBase(const EndLevelInfo& info);

    virtual void showWin() = 0;
    virtual void showLoss() = 0;

    [[nodiscard]] std::string levelName() const;

    const EndLevelInfo _info;

private:
    void initLayoutContent() override;
    void countStreak() const;

    void onContinue();
    void onClose();
    void onBuyMoves();
    void restart(bool removeLife);
    void send(std::string_view type);

    void brag() const;
    void postCompletion(bool isExplicit) const;
    void askForLike() const;

    Ref<Toggle> _toggle;
    bool _continuePressed = false;
};

} // namespace vavar
