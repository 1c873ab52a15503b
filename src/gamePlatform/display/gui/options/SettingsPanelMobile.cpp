/*
 * Drives a settings menu that opens over a shade and offers different buttons on the map and in a
 * level. initLayoutContent builds the options controller and the shade, starts with the menu
 * closed and wires the actions. After that updateButtonsVisible recomputes the buttons from the
 * sync manager and the current screen, whenever one of the watched events or the timer asks. The
 * shade's visibility is the record of whether the menu is open, and toggleMenu flips it.
 */
#include "gamePlatform/display/gui/options/SettingsPanelMobile.h"

#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/display/Application.h"
#include "gamePlatform/display/screen/ScreenSizeShadow.h"
#include "gamePlatform/display/ui/TopPanelComponentEvent.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/managers/ComponentRegistry.h"
#include "mobile/social/FacebookSyncManager.h"
#include "runtime/base/Scheduler.h"
#include "runtime/display/Stage.h"
#include "runtime/input/Gesture.h"

namespace vavar {

namespace {

constexpr Milliseconds REFRESH_PERIOD = 1000;

} // namespace

SettingsPanelMobile::SettingsPanelMobile(std::string_view layoutKey) : LayoutDialog(layoutKey) {}

SettingsPanelMobile::~SettingsPanelMobile() = default;

void SettingsPanelMobile::initLayoutContent() {
    _options = make<OptionsController>(layout());
    // The shade must exist before showMenu, which sets its visibility.
    addShade();
    showMenu(false);

    layout()->addActionListener("show:mobileOptions", {this, &SettingsPanelMobile::toggleMenu});
    layout()->addActionListener("init:fbConnect", {this, &SettingsPanelMobile::connect});
    layout()->addActionListener("fbInvite", {this, &SettingsPanelMobile::invite});
    if (UIComponent* button = _options->fullscreenButton()) {
        _fullScreenTap = make<TapGesture>(button);
        _fullScreenTap->addEventListener(GestureEvent::GESTURE_RECOGNIZED,
                                         {this, &SettingsPanelMobile::onFullScreenTap});
    }

    updateButtonsVisible();
    watchSurroundings();
}

void SettingsPanelMobile::destruct() {
    cancelCallbacks();
    // The options are made in initLayoutContent, so there are none if the panel is destroyed
    // before that.
    if (_options) {
        _options->destroy();
    }
    LayoutDialog::destruct();
}

void SettingsPanelMobile::addShade() {
    _shade = make<ScreenSizeShadow>();
    _shade->addEventListener(TouchEvent::TOUCH, {this, &SettingsPanelMobile::onShadeTouch});
    // Index 0 puts the shade behind the view's other children, so the menu stays above it and can
    // be touched.
    layout()->view()->addChildAt(_shade, 0);
}

void SettingsPanelMobile::watchSurroundings() {
    constexpr auto update = &SettingsPanelMobile::updateButtonsVisible;
    FacebookSyncManager::instance().BROADCASTER_ON_SYNC_END.add({this, update});
    Application::components()->addEventListener(ComponentManagerEvent::COMPONENT_SHOW, {this, update});
    Application::components()->addEventListener(ComponentManagerEvent::COMPONENT_HIDE, {this, update});
    // None of the listeners here reports the start of a sync, so the timer is what notices it and
    // disables the connect buttons, up to a second later.
    Scheduler::current().every(REFRESH_PERIOD, {this, update});
    // OptionsController broadcasts this event when the exit button is pressed, so that press also
    // opens or closes the menu.
    container()->stage()->addEventListener(TopPanelComponentEvent::CLOSE_BUTTON_CLICK,
                                           {this, &SettingsPanelMobile::toggleMenu});
}

void SettingsPanelMobile::updateButtonsVisible() {
    const FacebookSyncManager& sync = FacebookSyncManager::instance();
    const bool onMap = Application::components()->take(ComponentRegistry::MAP) != nullptr;

    // The round button goes away once the player is synchronized, while fbConnect stays on the
    // map, where connect() then checks the mail instead.
    offer("fbConnectRoundBtn", onMap && sync.isSupported() && !sync.isSynchronized());
    offer("fbConnect", onMap && sync.isSupported());
    offer("fbInvitePnPBtn", onMap && sync.isSynchronized());
    offer(OptionsController::CLOSE_BUTTON_NAME, !onMap);
    offer("mapCorner", onMap);
    offer("levelCorner", !onMap);

    layout()->setButtonEnabled("fbConnectRoundBtn", !sync.isProcessing());
    layout()->setButtonEnabled("fbConnect", !sync.isProcessing());
}

void SettingsPanelMobile::hideCloseButton() {
    offer(OptionsController::CLOSE_BUTTON_NAME, false);
}

// Several elements may share the name, and they are switched together. A hidden one is also left
// out of the layout, so it takes up no room.
void SettingsPanelMobile::offer(std::string_view buttonName, bool offered) {
    for (const auto& button : layout()->children(buttonName)) {
        button->setVisible(offered);
        button->setIncludeInLayout(offered);
    }
}

void SettingsPanelMobile::showMenu(bool shown) {
    _shade->setVisible(shown);
    layout()->setChildVisible("optionsMenu", shown);
}

void SettingsPanelMobile::toggleMenu() {
    // The buttons are refreshed before the menu appears, so it does not open with the state of the
    // last timer tick.
    updateButtonsVisible();
    showMenu(!_shade->visible());
}

void SettingsPanelMobile::onShadeTouch(TouchEvent& event) {
    // The toggle waits for the touch to end; the phases before that leave the menu alone.
    if (event.getTouch(_shade, TouchPhase::ended)) {
        toggleMenu();
    }
}

void SettingsPanelMobile::onFullScreenTap() {
    OptionsController::switchFullScreen();
    toggleMenu();
}

void SettingsPanelMobile::connect() {
    if (FacebookSyncManager::instance().isSynchronized()) {
        GameController::current()->mailController()->check();
    } else {
        FacebookSyncManager::instance().synchronize();
    }
}

// Without a sync the press starts one and opens no dialog, so the player has to press again once
// connected. The press is tracked in both cases.
void SettingsPanelMobile::invite() {
    if (FacebookSyncManager::instance().isSynchronized()) {
        DialogManager::open(DialogBindings::INVITE_FRIENDS_DIALOG);
    } else {
        connect();
    }
    system()->trackEvent("Invite", NO_VALUE, "Interface", "Diary");
}

} // namespace vavar
