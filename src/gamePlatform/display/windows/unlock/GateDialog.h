#pragma once

#include "gamePlatform/display/windows/base/LayoutDialog.h"
#include "runtime/base/Clock.h"

namespace vavar {

class UserLevelData;

/// Stands before a locked gate: it counts down until the gate opens by itself, sells the opening,
/// and lets the player ask friends for keys. It closes as soon as the gate is no longer locked.
class GateDialog final : public LayoutDialog {
public:
    /// The time runs from now, also while the dialog waits in the queue. The price is in cash.
    GateDialog(UserLevelData* level, Milliseconds timeLeft, int price);

private:
    void initLayoutContent() override;
    void showHelpers();
    void showAvatar(const std::string& address, UIComponent* place);

    void tick();
    /// True if there was nothing left to wait or pay for, and the dialog has closed.
    bool closeIfOpen();
    void buy();

    Ref<UserLevelData> _level;
    Milliseconds _opensAt;
    int _price;
    std::vector<Ref<DisplayObject>> _avatars;
};

} // namespace vavar
