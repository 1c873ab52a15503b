/*
 * Shows how long the unlimited lives last, behind a preloader that stays until the picture reports
 * back or the dialog closes. Both ways end in releasePreloader, and _holdsPreloader makes sure
 * that one showing is matched by one hiding.
 */
#include "gamePlatform/display/windows/lives/GodModeActivationDialog.h"

#include "gamePlatform/display/Application.h"
#include "gamePlatform/display/windows/parts/DialogPicture.h"
#include "gamePlatform/utils/translate.h"
#include "runtime/input/TouchEvent.h"

namespace vavar {

namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;

/// In the largest unit of which there is a whole one.
std::string lengthText(int seconds) {
    // Units are tested from the largest down and the rest is cut off: 90000 seconds read as 1 day,
    // 5400 as 1 hour and 600 as 10 minutes.
    if (seconds >= DAY) {
        return translate("general", "days_full", {seconds / DAY});
    }
    if (seconds >= HOUR) {
        return translate("general", "hours_full", {seconds / HOUR});
    }
    return translate("general", "minutes_full", {seconds / MINUTE});
}

} // namespace

void GodModeActivationDialog::initLayoutContent() {
    // Set before the picture is requested, so that its callback finds the flag in place however
    // early it comes.
    _holdsPreloader = true;
    Application::components()->showPreloader();

    // Makes the view take touches as a whole, so a touch on one of its children counts as a touch
    // on the view.
    layout()->view()->setTouchGroup(true);
    layout()->view()->addEventListener(TouchEvent::TOUCH, {this, &GodModeActivationDialog::onTouch});
    layout()->setLabelText(NamePattern("tfTitle"), translate("unlim_lives_showoff", "title", {lengthText(_seconds)}));
    _picture = make<DialogPicture>(translate("unlim_lives_showoff", "image_url"), layout()->child("imagePlaceholder"),
                                   Callback<Image*>{this, &GodModeActivationDialog::releasePreloader});
}

void GodModeActivationDialog::close() {
    // The picture may not have reported yet, and the preloader would otherwise stay on screen
    // after the dialog.
    releasePreloader();
    LayoutDialog::close();
}

void GodModeActivationDialog::onTouch(TouchEvent& event) {
    // Reacts to the end of a touch, not its beginning, and keeps that event from other listeners.
    if (event.getTouch(layout()->view(), TouchPhase::ended)) {
        event.stopImmediatePropagation();
        close();
    }
}

void GodModeActivationDialog::releasePreloader() {
    // Clears the flag and tests its old value in one step, so the call from close() after the
    // picture's does nothing.
    if (std::exchange(_holdsPreloader, false)) {
        Application::components()->hidePreloader();
    }
}

} // namespace vavar
