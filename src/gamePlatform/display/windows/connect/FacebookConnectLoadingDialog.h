#pragma once

#include "gamePlatform/display/windows/base/LayoutDialog.h"

namespace vavar {

/// Stands over the screen while a visible synchronisation runs.
class FacebookConnectLoadingDialog final : public LayoutDialog {
public:
    FacebookConnectLoadingDialog() : LayoutDialog("layout^connectingWindow") {}

private:
    void initLayoutContent() override;
};

} // namespace vavar
