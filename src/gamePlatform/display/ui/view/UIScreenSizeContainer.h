#pragma once

#include "gamePlatform/display/ui/view/ScreenSizeContainer.h"

namespace vavar {

/// A screen-sized container for layers and dialogs. One whose parent already sits at the screen's
/// corner is made with `alignToDeviceScreen` false.
class UIScreenSizeContainer : public ScreenSizeContainer {
public:
    static constexpr double SCALE_AMOUNT_VERTICAL = 1.6;
    static constexpr double SCALE_AMOUNT_HORIZONTAL = 0.8;
    static constexpr double SCREEN_ASPECT_FOR_SCALE_DOWN = 1.6;

    /// With `mobileVerticalX2` it is enlarged on an upright screen and reduced on a very wide one.
    explicit UIScreenSizeContainer(bool alignToDeviceScreen = true, bool mobileVerticalX2 = false)
        : _alignToDeviceScreen(alignToDeviceScreen), _mobileVerticalX2(mobileVerticalX2) {}

protected:
    void align() override;

private:
    bool _alignToDeviceScreen;
    bool _mobileVerticalX2;
};

} // namespace vavar
