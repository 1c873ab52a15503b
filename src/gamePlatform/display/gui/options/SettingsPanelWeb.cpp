/*
 * Shows the settings bar of the "topPanel" layout in a browser and animates its buttons. One bar
 * at a time is handed out by `current`, and the buttons are reached through an `OptionsController`
 * that is made anew whenever the bar enters the stage. Two switches decide whether it is seen: the
 * bar's own visibility, which callers set, and that of the layout's view, which follows the
 * screen's shape and the map.
 */
#include "gamePlatform/display/gui/options/SettingsPanelWeb.h"

#include "gamePlatform/display/Application.h"
#include "gamePlatform/managers/ComponentRegistry.h"
#include "gamePlatform/ui/UIController.h"
#include "runtime/input/Gesture.h"
#include "runtime/motion/Tween.h"

namespace vavar {

namespace {

constexpr Frames TRANSITION{60};
constexpr double HIDDEN_Y = -50;

} // namespace

// The static reference is weak, so a bar that has been disposed or freed is replaced on the next
// call. The application root must exist by then.
SettingsPanelWeb& SettingsPanelWeb::current() {
    static Weak<SettingsPanelWeb> instance;
    if (!instance || instance->isDisposed()) {
        const auto bar = make<SettingsPanelWeb>();
        // This listener is also what keeps the bar while it is off the stage.
        Application::current()->addEventListener(DisplayEvent::REMOVED_FROM_STAGE,
                                                 Listener::unowned([bar] { bar->dispose(); }));
        instance = bar;
    }
    return *instance.get();
}

SettingsPanelWeb::SettingsPanelWeb() : UIScreenSizeContainer(false) {}

SettingsPanelWeb::~SettingsPanelWeb() = default;

void SettingsPanelWeb::onCreate() {
    UIScreenSizeContainer::onCreate();
    _layout = make<LayoutController>()->initByKey("topPanel");
    addChild(_layout->view());
    // Called directly as well as on entering the stage, since the lines below already need the
    // options.
    bindOptions();
    addEventListener(DisplayEvent::ADDED_TO_STAGE, {this, &SettingsPanelWeb::bindOptions});

    if (UIComponent* button = _options->closeButton()) {
        // The layout has to be settled before the button's y is read, because that value is where
        // `showCloseButton` slides it back to.
        _layout->view()->validate();
        _closeButtonY = button->y();
    }
    if (UIComponent* button = _options->fullscreenButton()) {
        _fullScreenTap = make<TapGesture>(button);
        _fullScreenTap->addEventListener(GestureEvent::GESTURE_RECOGNIZED,
                                         Listener::unowned([] { OptionsController::switchFullScreen(); }));
    }

    constexpr auto update = &SettingsPanelWeb::updateVisibility;
    addEventListener(DisplayEvent::ADDED_TO_STAGE, {this, update});
    addEventListener(UIResizeEvent::RESIZE, {this, update});
    Application::components()->addEventListener(ComponentManagerEvent::COMPONENT_SHOW, {this, update});
    Application::components()->addEventListener(ComponentManagerEvent::COMPONENT_HIDE, {this, update});
}

void SettingsPanelWeb::bindOptions() {
    _options = make<OptionsController>(_layout);
}

void SettingsPanelWeb::showCloseButton() {
    slideCloseButton(_closeButtonY, 1);
}

void SettingsPanelWeb::hideCloseButton() {
    slideCloseButton(HIDDEN_Y, 0);
}

// Running tweens are stopped first, so a reversal starts from wherever the button has got to.
// Touch follows the target at once: a button sliding away stops reacting from the start.
void SettingsPanelWeb::slideCloseButton(double y, double alpha) {
    if (UIComponent* button = _options->closeButton()) {
        Tween::stopAllOf(button);
        button->setTouchable(alpha > 0);
        tween(button, TRANSITION).y(y).alpha(alpha).ease(ease::sineOut);
    }
}

void SettingsPanelWeb::reset() {
    setVisible(true);
    for (UIComponent* button : {_options->musicButton(), _options->soundButton(), _options->fullscreenButton()}) {
        if (button) {
            Tween::stopAllOf(button);
            button->setAlpha(0);
            tween(button, TRANSITION).alpha(1);
        }
    }
}

void SettingsPanelWeb::updateVisibility() {
    const bool onMap = Application::components()->isOpened(ComponentRegistry::MAP);
    // Hiding the view and not the bar leaves the caller's `setVisible` untouched.
    _layout->view()->setVisible(UIController::inst().isHorizontal() && !onMap);
}

} // namespace vavar
