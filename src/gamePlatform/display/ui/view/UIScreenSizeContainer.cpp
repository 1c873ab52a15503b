/*
 * Sizes the container to the screen and lays it out, then optionally rescales and centres it.
 */
#include "gamePlatform/display/ui/view/UIScreenSizeContainer.h"

#include "gamePlatform/ui/UIController.h"

namespace vavar {

void UIScreenSizeContainer::align() {
    const Rectangle& screen = UIController::inst().screen();
    if (_alignToDeviceScreen) {
        setPosition(screen.topLeft());
    }
    setSize(screen.width, screen.height);
    readjustLayout();
    if (!_mobileVerticalX2) {
        return;
    }
    if (UIController::inst().isVertical()) {
        setScale(SCALE_AMOUNT_VERTICAL);
    } else {
        // 1920 by 1080 has an aspect of about 1.78 and is reduced, while 1024 by 768 has 1.33 and
        // keeps 1.
        setScale(screen.width / screen.height >= SCREEN_ASPECT_FOR_SCALE_DOWN ? SCALE_AMOUNT_HORIZONTAL : 1);
    }
    setPosition((screen.width - width()) / 2, (screen.height - height()) / 2);
}

} // namespace vavar
