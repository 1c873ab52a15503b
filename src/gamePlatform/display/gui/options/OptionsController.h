#pragma once

#include "gamePlatform/managers/LayoutController.h"

namespace vavar {

class UserSettings;

/// Serves the music, sound and exit buttons of any layout that has them. It works for as long as
/// it is held, and until the layout's view leaves the stage.
class OptionsController final : public Object {
public:
    static constexpr std::string_view CLOSE_BUTTON_NAME = "exitBtn";
    static constexpr std::string_view MUSIC_BUTTON_NAME = "melodySwitch";
    static constexpr std::string_view SOUND_BUTTON_NAME = "soundSwitch";
    static constexpr std::string_view FULLSCREEN_BUTTON_NAME = "fullscreenBtn";

    /// Enters or leaves full screen, and tells analytics.
    static void switchFullScreen();

    explicit OptionsController(LayoutController* layout);
    ~OptionsController() override;

    /// Null for a button that the layout lacks.
    [[nodiscard]] UIComponent* closeButton() const { return button(CLOSE_BUTTON_NAME); }
    [[nodiscard]] UIComponent* musicButton() const { return button(MUSIC_BUTTON_NAME); }
    [[nodiscard]] UIComponent* soundButton() const { return button(SOUND_BUTTON_NAME); }
    [[nodiscard]] UIComponent* fullscreenButton() const { return button(FULLSCREEN_BUTTON_NAME); }

    void destroy();

private:
    [[nodiscard]] UIComponent* button(std::string_view name) const;
    void onPress(std::string_view buttonName, void (OptionsController::*handler)());
    void announceClose();
    void switchMusic();
    void switchSound();
    void showStates();

    Ref<LayoutController> _layout;
    Ref<UserSettings> _settings;
};

} // namespace vavar
