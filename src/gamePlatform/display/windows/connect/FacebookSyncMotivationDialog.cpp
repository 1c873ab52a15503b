/*
 * Starts a synchronisation from its button and follows the manager's broadcasts: the plain end
 * refreshes the button, while success or failure closes the dialog.
 */
#include "gamePlatform/display/windows/connect/FacebookSyncMotivationDialog.h"

#include "mobile/social/FacebookSyncManager.h"

namespace vavar {

void FacebookSyncMotivationDialog::initLayoutContent() {
    bindCloseAction();
    layout()->addActionToButton("fbSyncBtn", {this, [] { FacebookSyncManager::instance().synchronize(); }});

    FacebookSyncManager& sync = FacebookSyncManager::instance();
    sync.BROADCASTER_ON_SYNC_END.add({this, &FacebookSyncMotivationDialog::refreshButton});
    sync.BROADCASTER_ON_SYNC_END_FAIL.add({this, &Dialog::close});
    sync.BROADCASTER_ON_SYNC_END_SUCCESS.add({this, &Dialog::close});
}

void FacebookSyncMotivationDialog::destruct() {
    // The manager is a shared instance that holds callbacks into this dialog, so they are
    // cancelled before the base tears it down.
    cancelCallbacks();
    LayoutDialog::destruct();
}

void FacebookSyncMotivationDialog::refreshButton() {
    // Disabled while a synchronisation is running, so a second one can't be started here.
    layout()->setButtonEnabled("fbSyncBtn", !FacebookSyncManager::instance().isProcessing());
}

} // namespace vavar
