/*
 * Guards and announces the controller's synchronisations. A request sets the visibility, then asks
 * the controller, whose begin and complete events come back to the two handlers; these drive the
 * screens, record the result and broadcast the end. An attempt that did not come through
 * `synchronize` takes the same path, but silently.
 */
#include "mobile/social/FacebookSyncManager.h"

#include "mobile/social/FacebookSyncController.h"
#include "runtime/app/Host.h"
#include "runtime/base/Log.h"

namespace vavar {

FacebookSyncManager& FacebookSyncManager::instance() {
    static FacebookSyncManager manager;
    return manager;
}

void FacebookSyncManager::init(FacebookSyncController* syncController, IFacebookSyncScreens* screens) {
    if (!Host::exists()) {
        throw Error("Init Vellum first!");
    }
    // Drops the listeners of an earlier `init`, so that calling it again does not handle an event
    // twice.
    cancelCallbacks();
    _controller = syncController;
    _screens = screens;
    _visible = false;
    _succeeded = false;
    _tried = false;
    syncController->addEventListener(FacebookSyncEvent::BEGIN, {this, &FacebookSyncManager::onSyncBegin});
    syncController->addEventListener(FacebookSyncEvent::COMPLETE, {this, &FacebookSyncManager::onSyncComplete});
}

bool FacebookSyncManager::isProcessing() const {
    return _controller && _controller->isSynchronizing();
}

bool FacebookSyncManager::isSynchronized() const {
    return _controller && _controller->isSynchronized();
}

bool FacebookSyncManager::synchronize(bool silent) {
    if (isProcessing()) {
        logDebug("Facebook synchronisation is already in process!");
        return false;
    }
    if (!isSupported()) {
        return false;
    }
    BROADCASTER_ON_SYNC_INIT.broadcast();
    // Must be set before the controller is asked, because `onSyncBegin` reads it.
    _visible = !silent;
    if (_visible && !_screens->isLevelOpen()) {
        _screens->releaseMap();
    }
    _controller->synchronize();
    // Asked again because the call may not have left an attempt running; only a running one is
    // announced and returned as true.
    if (isProcessing()) {
        BROADCASTER_ON_SYNC_START.broadcast();
    }
    return isProcessing();
}

void FacebookSyncManager::onSyncBegin() {
    _tried = true;
    if (_visible) {
        _screens->showConnecting();
    }
}

void FacebookSyncManager::onSyncComplete(FacebookSyncEvent& event) {
    // Once true it stays so until the next `init`: a later failure does not clear it.
    _succeeded = _succeeded || event.success;
    _tried = true;
    // Cleared before the screens and listeners are called, so a synchronisation begun from one of
    // them would keep its own visibility.
    if (std::exchange(_visible, false)) {
        if (!_screens->isLevelOpen()) {
            _screens->showMap();
        }
        (event.success ? BROADCASTER_ON_SYNC_END_SUCCESS : BROADCASTER_ON_SYNC_END_FAIL).broadcast();
        _screens->showOutcome(event.success);
    }
    _screens->checkMail();
    BROADCASTER_ON_SYNC_END.broadcast();
}

} // namespace vavar
