#pragma once

#include "gamePlatform/display/windows/base/LayoutDialog.h"

namespace vavar {

/// Tells the player why connecting is worth it, and offers to. It closes once a visible
/// synchronisation has succeeded or failed.
class FacebookSyncMotivationDialog final : public LayoutDialog {
public:
    FacebookSyncMotivationDialog() : LayoutDialog("fb_connect_motivation_window") {}

private:
    void initLayoutContent() override;
    void destruct() override;
    void refreshButton();
};

} // namespace vavar
