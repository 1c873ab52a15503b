#pragma once

#include "gamePlatform/display/windows/base/Dialog.h"

#include <deque>

namespace vavar {

/// Shows the dialogs of the rewards that came by mail, each on top of whatever is open, but no
/// more than a few of them at once: a flood of letters would otherwise build a dialog for each in
/// one frame. The others wait, made but not built, and come up one by one as the player closes
/// those on screen. They are the run's alone: a reward is credited before its dialog is made, and
/// one still waiting when the game ends is not shown again.
class RewardShowcase final : public Object {
public:
    static constexpr std::size_t MOST_OPEN = 3;

    /// Opens it now, or once fewer than `MOST_OPEN` of the dialogs shown here are open.
    void show(Ref<Dialog> dialog);

private:
    void showWaiting();
    void onClosed();

    std::vector<Ref<Dialog>> _open;
    std::deque<Ref<Dialog>> _waiting;
};

} // namespace vavar
