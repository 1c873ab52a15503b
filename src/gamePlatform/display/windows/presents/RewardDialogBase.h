#pragma once

#include "gamePlatform/display/windows/presents/PresentDialog.h"

namespace vavar {

/// Presents a reward with a subtitle and a picture, to be either shared or simply claimed. A subclass
/// sets the three fields before the layout is filled.
class RewardDialogBase : public PresentDialog {
protected:
    RewardDialogBase() : PresentDialog("questRewardWindow") {}

    void initLayoutContent() override;
    virtual void onShare() { close(); }
    virtual void onClaim() { close(); }
    virtual void onClose() { close(); }

    std::string _imagePath;
    std::string _subtitle;
    bool _shareMode = false;
};

} // namespace vavar
