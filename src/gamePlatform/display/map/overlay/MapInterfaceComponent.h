#pragma once

#include "gamePlatform/controllers/IMapScreen.h"
#include "gamePlatform/display/components/AbstractComponent.h"

namespace vavar {

class LayoutController;
class OptionsController;
class TapGesture;
class UIButtonEvent;

/// The screen "mapInterface", which lies over the map: lives, money, mail, the sale and quests.
class MapInterfaceComponent final : public AbstractComponent, public IMapOverlay {
public:
    /// Counters are redrawn this often, and when what they show changes.
    static constexpr int REFRESH_FRAMES = 30;

    /// "26:03:04" or "0:00:59"; "Endless" for infinity.
    [[nodiscard]] static std::string saleCountdown(Seconds left);

    MapInterfaceComponent(ComponentInfo info, ComponentControllerInfo args);

    /// An infinite count stands for unlimited lives. With `lock` the lives button is disabled.
    void setLife(double count, std::string_view timer, bool lock);
    void setMailCounter(int value);
    void refreshSale() override;

private:
    void initialize() override;
    void resize() override;
    void onDispose() override;
    void onButtonPressed(UIButtonEvent& press);
    void goToLastLevel();
    void ask(std::string_view request);

    Ref<LayoutController> _layout;
    Ref<OptionsController> _options;
    Ref<TapGesture> _fullscreenTap;
    Timer _saleRefresh;
};

} // namespace vavar
