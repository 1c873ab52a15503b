/*
 * Holds one picture in a screen-sized container and stretches it over COVERED_AREA, or further
 * down if the screen is taller.
 */
#include "gamePlatform/display/screen/ScreenCover.h"

#include "gamePlatform/ui/UIController.h"

namespace vavar {

ScreenCover::ScreenCover(bool alignToDeviceScreen, DisplayObject* picture)
    : UIScreenSizeContainer(alignToDeviceScreen), _picture(picture) {}

void ScreenCover::init() {
    addChild(_picture);
    UIScreenSizeContainer::init();
}

void ScreenCover::align() {
    UIScreenSizeContainer::align();
    // A window can be made taller than any phone.
    const Rectangle area = COVERED_AREA.united({0, 0, 1, UIController::inst().screenHeight()});
    // COVERED_AREA ends at -1024 + 4048 = 3024, so a screen 3500 high moves the bottom to 3500.
    _picture->setPosition(area.topLeft());
    _picture->setSize(area.width, area.height);
}

} // namespace vavar
