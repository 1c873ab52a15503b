#pragma once

#include "gamePlatform/display/gui/options/OptionsController.h"
#include "gamePlatform/display/ui/view/UIScreenSizeContainer.h"

namespace vavar {

class TapGesture;

/// The bar of settings along the top of a level in a browser; `setVisible` shows and hides it. The
/// level screen works it in every build, but a phone never puts it on the stage.
class SettingsPanelWeb final : public UIScreenSizeContainer {
public:
    /// Made on first use, once there is a player. It goes with the application root.
    [[nodiscard]] static SettingsPanelWeb& current();

    SettingsPanelWeb();
    ~SettingsPanelWeb() override;

    void showCloseButton();
    void hideCloseButton();
    /// Shows the bar and fades its switches in.
    void reset();

private:
    void onCreate() override;
    void bindOptions();
    void slideCloseButton(double y, double alpha);
    void updateVisibility();

    Ref<LayoutController> _layout;
    Ref<OptionsController> _options;
    Ref<TapGesture> _fullScreenTap;
    double _closeButtonY = 0;
};

} // namespace vavar
