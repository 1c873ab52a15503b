/*
 * Ties a screen's working life to its time on the stage. The constructor subscribes to stage entry
 * and exit; entry makes the controller if needed, initializes the screen and follows the stage's
 * resizing, and exit stops following it.
 */
#include "gamePlatform/display/components/AbstractComponent.h"

#include "gamePlatform/controllers/core/ComponentController.h"
#include "gamePlatform/display/ui/ComponentEvent.h"
#include "runtime/display/Stage.h"

namespace vavar {

AbstractComponent::AbstractComponent(ComponentInfo info, ComponentControllerInfo args)
    : _info(std::move(info)), _args(std::move(args)) {
    // Read from the member, since the parameter has been moved from.
    setName(_info.name);
    addEventListener(DisplayEvent::ADDED_TO_STAGE, {this, &AbstractComponent::onStageEntry});
    addEventListener(DisplayEvent::REMOVED_FROM_STAGE, {this, &AbstractComponent::onStageExit});
}

void AbstractComponent::hide() {
    dispatchEvent(ComponentEvent(ComponentEvent::NEED_HIDE));
}

void AbstractComponent::onDispose() {
    Sprite::onDispose();
    if (_controller) {
        // Comes after the base's disposal, so the controller still exists during it.
        _controller->destroy();
    }
    _initialized = false;
}

void AbstractComponent::onStageEntry() {
    // Made once and kept over later entries, and before initialize, so that overrides can use it.
    // Args set afterwards don't rebuild it.
    if (!_controller && _info.controller) {
        _controller = _info.controller(this, _args);
    }
    initialize();
    _initialized = true;
    // Remembered so that the exit removes the listener from the same stage.
    _watchedStage = stage();
    if (_watchedStage) {
        _watchedStage->addEventListener(Event::RESIZE, {this, &AbstractComponent::resize});
        resize();
    }
}

void AbstractComponent::onStageExit() {
    preloaded = false;
    if (_watchedStage) {
        _watchedStage->removeEventListener(Event::RESIZE, {this, &AbstractComponent::resize});
    }
}

} // namespace vavar
