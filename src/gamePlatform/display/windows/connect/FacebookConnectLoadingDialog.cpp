/*
 * Closes on the manager's end broadcast without asking for the outcome; the player may close it
 * sooner.
 */
#include "gamePlatform/display/windows/connect/FacebookConnectLoadingDialog.h"

#include "mobile/social/FacebookSyncManager.h"

namespace vavar {

void FacebookConnectLoadingDialog::initLayoutContent() {
    bindCloseAction();
    FacebookSyncManager::instance().BROADCASTER_ON_SYNC_END.add({this, &Dialog::close});
}

} // namespace vavar
