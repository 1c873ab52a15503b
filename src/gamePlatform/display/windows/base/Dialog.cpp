/*
 * Passes a dialog's opening, closing and activity check on to DialogManager, which holds the open
 * dialogs, and applies the one-instance rule before opening.
 */
#include "gamePlatform/display/windows/base/Dialog.h"

#include "core/utils/ClassUtils.h"
#include "gamePlatform/display/ui/view/UIScreenSizeContainer.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "runtime/base/Log.h"

namespace vavar {

Dialog::Dialog()
    : DisplayObjectController(DialogManager::defaultBaseController(), make<UIScreenSizeContainer>(false)),
      _ownContainer(container()) {}

Dialog* Dialog::open(bool enqueue) {
    if (_oneInstance && DialogManager::hasOpenedInstance(*this)) {
        logDebug("Only one instance of this window allowed to be open! {}", ClassUtils::getClassName(*this));
    } else {
        DialogManager::openDialog(this, enqueue);
    }
    // Returned even when the opening was refused or queued, so a pointer from here does not mean
    // that the dialog is on screen.
    return this;
}

void Dialog::close() {
    DialogManager::close(this);
}

void Dialog::destroy() {
    DisplayObjectController::destroy();
    cancelCallbacks();
}

bool Dialog::isActive() const {
    return DialogManager::isActive(this);
}

} // namespace vavar
