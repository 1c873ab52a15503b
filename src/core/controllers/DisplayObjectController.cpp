/*
 * Turns the container's stage events into paired `construct` and `destruct` calls, with
 * `_constructed` ensuring that neither runs twice in a row.
 */
#include "core/controllers/DisplayObjectController.h"

#include "runtime/base/Scheduler.h"
#include "runtime/display/DisplayEvent.h"

namespace vavar {

DisplayObjectController::DisplayObjectController(IBaseController* baseController, DisplayObjectContainer* container)
    : AbstractController(baseController), _container(container), _keptContainer(container) {
    if (!container) {
        return;
    }
    container->addEventListener(DisplayEvent::ADDED_TO_STAGE, {&_stageWatch, [this] { onStageEntry(); }});
    container->addEventListener(DisplayEvent::REMOVED_FROM_STAGE, {&_stageWatch, [this] { onStageExit(); }});
    // A container already on stage has no entry left to announce, and the wait lets the subclass's
    // constructor finish before the virtual `construct` is called.
    if (container->stage()) {
        Scheduler::current().frames().afterFrames(1, {&_stageWatch, [this] { onStageEntry(); }});
    }
}

void DisplayObjectController::destroy() {
    const Ref self(this);
    // Cancelling first keeps a stage event or the deferred first call from constructing again
    // after the final destruct.
    _stageWatch.cancelCallbacks();
    onStageExit();
    _keptContainer.reset();
}

void DisplayObjectController::onStageEntry() {
    if (!_constructed && _container->stage()) {
        const Ref self(this);
        _constructed = true;
        construct();
    }
}

void DisplayObjectController::onStageExit() {
    if (_constructed) {
        const Ref self(this);
        _constructed = false;
        destruct();
    }
}

} // namespace vavar
