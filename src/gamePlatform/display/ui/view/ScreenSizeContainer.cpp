/*
 * Fits a container to the visible screen when it first enters the stage, on later resizes and on
 * each return to the stage. Setup waits for the first entry and runs once.
 */
#include "gamePlatform/display/ui/view/ScreenSizeContainer.h"

#include "gamePlatform/ui/UIController.h"
#include "runtime/display/Quad.h"

namespace vavar {

void ScreenSizeContainer::onCreate() {
    UIComponent::onCreate();
    addEventListener(DisplayEvent::ADDED_TO_STAGE, {this, &ScreenSizeContainer::onAddedToStage});
}

void ScreenSizeContainer::onAddedToStage() {
    if (std::exchange(_initialised, true)) {
        // The screen may have changed while the container was away and heard no resize.
        align();
    } else {
        init();
    }
}

void ScreenSizeContainer::init() {
    setLayout(make<AnchorLayout>());
    addEventListener(UIResizeEvent::RESIZE, {this, &ScreenSizeContainer::align});
    align();
}

void ScreenSizeContainer::align() {
    const Rectangle& screen = UIController::inst().screen();
    setPosition(screen.topLeft());
    setSize(screen.width, screen.height);
    // The layout runs last, since it places the children within the size just set.
    readjustLayout();
}

void ScreenSizeContainer::makeTouchable() {
    const auto background = make<Quad>(1, 1, 0);
    // Transparent, yet present to be hit by touches.
    background->setAlpha(0);
    setBackgroundSkin(background);
}

} // namespace vavar
