/*
 * Attaches the context view to the module layer before `initialize` runs, and takes everything
 * down once, however often `dispose` is called.
 */
#include "gamePrototype/display/ModuleMediator.h"

#include "gamePrototype/display/ModuleDisplay.h"

namespace vavar::match3 {

void ModuleMediator::onCreate() {
    raise();
    initialize();
}

void ModuleMediator::raise() {
    _display.moduleLayer().addChild(_contextView);
}

void ModuleMediator::dispose() {
    if (std::exchange(_disposed, true)) {
        return;
    }
    // Callbacks end first, so that none arrives while `destroy` is taking the subclass apart.
    cancelCallbacks();
    destroy();
    _contextView->dispose();
}

} // namespace vavar::match3
