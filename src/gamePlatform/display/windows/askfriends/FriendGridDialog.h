#pragma once

#include "gamePlatform/display/windows/base/LayoutDialog.h"

namespace vavar {

class FriendList;

/// Base of the dialogs in which friends are ticked in the grid "friends". Their button "btnComplete"
/// works only while somebody is.
class FriendGridDialog : public LayoutDialog {
public:
    /// How far a scroll button moves the grid.
    static constexpr double SHIFT = 50;

protected:
    using LayoutDialog::LayoutDialog;

    void initLayoutContent() override;
    /// The player has ticked or unticked a friend.
    virtual void onSelect() { updateButton(); }
    void updateButton();

    [[nodiscard]] FriendList& grid() const { return *_grid; }

private:
    Ref<FriendList> _grid;
};

} // namespace vavar
