/*
 * Joins a layout's music, sound and exit buttons to the player's settings. A press changes a
 * setting, and the on and off signs are redrawn from the settings' CHANGE event, so a change made
 * elsewhere shows as well. The exit button just broadcasts an event on the stage for others to act
 * on. When the view leaves the stage, destroy ends the callbacks and lets go of the layout.
 */
#include "gamePlatform/display/gui/options/OptionsController.h"

#include "gamePlatform/controllers/SystemController.h"
#include "gamePlatform/display/ui/TopPanelComponentEvent.h"
#include "gamePlatform/display/ui/view/UIButtonEvent.h"
#include "runtime/app/Host.h"

namespace vavar {

namespace {

void trackSwitch(std::string_view name, bool isOn) {
    SystemController::current()->trackEvent(std::string(name), isOn ? 1 : 0, "Interface", "Settings");
}

void showState(const UIComponent* button, bool muted) {
    if (!button) {
        return;
    }
    for (const auto& sign : button->childrenByReg(NamePattern("^(on|off)$"))) {
        // With muted true the sign named "off" is shown and "on" is hidden.
        sign->setVisible(sign->ident() == (muted ? "off" : "on"));
    }
}

} // namespace

void OptionsController::switchFullScreen() {
    Host& host = Host::current();
    host.setFullScreen(!host.isFullScreen());
    // The state is asked of the host again after the switch, so what is tracked is the state it
    // reports and not the one requested.
    trackSwitch(TopPanelComponentEvent::FULLSCREEN_BUTTON_CLICK, host.isFullScreen());
}

OptionsController::OptionsController(LayoutController* layout)
    : _layout(layout), _settings(SystemController::current()->player()->settings()) {
    layout->view()->addEventListener(DisplayEvent::REMOVED_FROM_STAGE, {this, &OptionsController::destroy});
    onPress(CLOSE_BUTTON_NAME, &OptionsController::announceClose);
    onPress(MUSIC_BUTTON_NAME, &OptionsController::switchMusic);
    onPress(SOUND_BUTTON_NAME, &OptionsController::switchSound);
    _settings->addEventListener(Event::CHANGE, {this, &OptionsController::showStates});
    showStates();
}

OptionsController::~OptionsController() = default;

void OptionsController::destroy() {
    cancelCallbacks();
    // From here on button() returns null, and so do the public button getters.
    _layout.reset();
}

UIComponent* OptionsController::button(std::string_view name) const {
    return _layout ? _layout->child(name) : nullptr;
}

void OptionsController::onPress(std::string_view buttonName, void (OptionsController::*handler)()) {
    // A layout that lacks the button is simply not wired for it.
    if (UIComponent* pressed = button(buttonName)) {
        pressed->addEventListener(UIButtonEvent::UI_BUTTON_PRESSED, {this, handler});
    }
}

void OptionsController::announceClose() {
    Host::current().stage().broadcastEvent(TopPanelComponentEvent(TopPanelComponentEvent::CLOSE_BUTTON_CLICK));
}

void OptionsController::switchMusic() {
    _settings->setMusicMuted(!_settings->musicMuted());
    // The setting has been flipped by now, so turning the music on is tracked as 1 and muting it
    // as 0.
    trackSwitch("musicButtonClick", !_settings->musicMuted());
}

void OptionsController::switchSound() {
    _settings->setSoundsMuted(!_settings->soundsMuted());
    trackSwitch("soundButtonClick", !_settings->soundsMuted());
}

void OptionsController::showStates() {
    showState(musicButton(), _settings->musicMuted());
    showState(soundButton(), _settings->soundsMuted());
}

} // namespace vavar
