#pragma once

#include "gamePlatform/display/gui/options/OptionsController.h"
#include "gamePlatform/display/windows/base/LayoutDialog.h"

namespace vavar {

class TapGesture;
class TouchEvent;

/// The settings button that stays above every screen of a phone, and the menu that it opens. It is
/// never opened as a dialog: its container is put into the tooltip layer, for the whole run.
class SettingsPanelMobile final : public LayoutDialog {
public:
    explicit SettingsPanelMobile(std::string_view layoutKey = "options:mobile");
    ~SettingsPanelMobile() override;

    /// The map gets the social buttons, and a level the exit button.
    void updateButtonsVisible();
    void hideCloseButton();

private:
    void initLayoutContent() override;
    void destruct() override;

    void addShade();
    void watchSurroundings();
    void offer(std::string_view buttonName, bool offered);
    void showMenu(bool shown);
    void toggleMenu();
    void onShadeTouch(TouchEvent& event);
    void onFullScreenTap();
    void connect();
    void invite();

    Ref<OptionsController> _options;
    Ref<DisplayObject> _shade;
    Ref<TapGesture> _fullScreenTap;
};

} // namespace vavar
