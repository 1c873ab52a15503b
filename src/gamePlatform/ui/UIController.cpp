/*
 * Works out the visible part of the stage in stage units and announces it to the display objects.
 * A resize updates the screen, the orientation and the text variable before the broadcast, so
 * listeners find current values.
 */
#include "gamePlatform/ui/UIController.h"

#include "gamePlatform/display/ui/managers/UIVariablesManager.h"
#include "runtime/app/Host.h"
#include "runtime/base/Numbers.h"
#include "runtime/input/KeyboardEvent.h"

namespace vavar {

namespace {

/// From this many pixels across, content that is measured in pixels is shown twice as large.
constexpr double LARGE_SCREEN_WIDTH = 1500;

} // namespace

UIController& UIController::inst() {
    static UIController controller;
    return controller;
}

void UIController::resize(std::optional<Rectangle> viewport) {
    const Host& host = Host::current();
    Stage& stage = host.stage();
    host.nativeStage().addEventListener(KeyboardEvent::KEY_DOWN, {this, &UIController::onKeyDown});

    const Rectangle& whole = stage.viewPort();
    _backScale = whole.width > whole.height ? stage.stageWidth() / whole.width : stage.stageHeight() / whole.height;
    const Rectangle centred = viewport.value_or(whole);
    // The viewport's margin is counted on both sides. With x at 50, a width of 900 and a scale of
    // 0.5, the screen starts at -25 and is (100 + 900) * 0.5 = 500 wide.
    _screen = {-centred.x * _backScale, -centred.y * _backScale, (2 * centred.x + centred.width) * _backScale,
               (2 * centred.y + centred.height) * _backScale};
    _orientation = _screen.width > _screen.height ? ORIENTATION_HORISONTAL : ORIENTATION_VERTICAL;

    const double magnification = host.screenSize().width * stage.density() >= LARGE_SCREEN_WIDTH ? 2 : 1;
    // With a magnification of 2 and a content scale factor of 4, the variable becomes 0.5.
    UIVariablesManager::current().setVariable("mobileContentScale", magnification / stage.contentScaleFactor());
    stage.broadcastEvent(UIResizeEvent(toInt32(_screen.width), toInt32(_screen.height)));
}

void UIController::onKeyDown(KeyboardEvent& event) {
    if (event.ctrlKey() && event.shiftKey() && (event.keyCode() == 'D' || event.keyCode() == 'G')) {
        debugDrawVisible = !debugDrawVisible;
        Host::current().stage().broadcastEvent(UIEvent(UIEvent::DEBUG_VIEW));
    }
}

} // namespace vavar
