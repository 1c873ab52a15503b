/*
 * Lays a black quad with the dialogs' shadow alpha over the screen, by way of ScreenCover. While
 * the components are preloading, only its drawing is skipped; its visible flag stays untouched.
 */
#include "gamePlatform/display/screen/ScreenSizeShadow.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/display/Application.h"
#include "runtime/display/Quad.h"

namespace vavar {

ScreenSizeShadow::ScreenSizeShadow() : ScreenCover(false, make<Quad>(1, 1, 0x000000)) {}

void ScreenSizeShadow::render(Painter& painter) {
    const ComponentManager* components = Application::components();
    if (!components || !components->isPreloading()) {
        ScreenCover::render(painter);
    }
}

void ScreenSizeShadow::init() {
    picture().setAlpha(ApplicationProperties::DIALOG_SHADOW_ALPHA);
    ScreenCover::init();
}

} // namespace vavar
