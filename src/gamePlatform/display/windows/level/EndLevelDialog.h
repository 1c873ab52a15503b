#pragma once

#include "gamePlatform/display/windows/level/EndLevelDialogBase.h"

namespace vavar {

class JivClip;
class JivEvent;
class RewardIconRow;

/// The dialog that closes a level. A win shows its stars lighting up, the score and the rewards; a
/// loss shows its cause and the price of playing on.
class EndLevelDialog final : public EndLevelDialogBase {
public:
    explicit EndLevelDialog(const EndLevelInfo& info) : EndLevelDialogBase(info) {}

private:
    void showWin() override;
    void showLoss() override;
    void addLayoutToContainer() override;

    void showHeader(std::string_view postfixKey);
    void showRewards();
    void showCause();
    void showOffer();
    void playStars();
    void onSequenceStart(JivEvent& event);

    Ref<JivClip> _clip;
    Ref<RewardIconRow> _rewardIcons;
};

} // namespace vavar
