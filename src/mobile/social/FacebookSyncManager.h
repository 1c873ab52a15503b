#pragma once

#include "common/utils/BroadcasterWeak.h"
#include "mobile/social/IFacebookSyncScreens.h"

namespace vavar {

class FacebookSyncController;
class FacebookSyncEvent;

/// The one place through which the game starts a Facebook synchronisation and learns of its end.
/// A visible one releases the map, shows a connecting window, and then rebuilds the map and tells
/// the result; a silent one shows nothing. An open level is never disturbed.
class FacebookSyncManager final : public Owner {
public:
    [[nodiscard]] static FacebookSyncManager& instance();

    /// Needs the display engine. The controller stays its mediator's.
    void init(FacebookSyncController* syncController, IFacebookSyncScreens* screens);

    [[nodiscard]] bool isSupported() const { return static_cast<bool>(_controller); }
    [[nodiscard]] bool isProcessing() const;
    [[nodiscard]] bool isSynchronized() const;
    /// True once a synchronisation since `init` has succeeded, so that the device holds the lists
    /// of what the account has credited as they stood then.
    [[nodiscard]] bool hasSucceeded() const { return _succeeded; }
    /// True once a synchronisation since `init` has begun or ended, whatever came of it.
    [[nodiscard]] bool hasTried() const { return _tried; }

    /// True if it started one that is still running.
    bool synchronize(bool silent = false);

    /// From `synchronize`: before the controller is asked, and once `isProcessing` is true.
    BroadcasterWeak<> BROADCASTER_ON_SYNC_INIT;
    BroadcasterWeak<> BROADCASTER_ON_SYNC_START;
    /// At the end of a visible one.
    BroadcasterWeak<> BROADCASTER_ON_SYNC_END_SUCCESS;
    BroadcasterWeak<> BROADCASTER_ON_SYNC_END_FAIL;
    /// At the end of every one, last.
    BroadcasterWeak<> BROADCASTER_ON_SYNC_END;

private:
    FacebookSyncManager() = default;

    void onSyncBegin();
    void onSyncComplete(FacebookSyncEvent& event);

    Weak<FacebookSyncController> _controller;
    Ref<IFacebookSyncScreens> _screens;
    /// False between synchronisations, so one that the mediator starts by itself is silent.
    bool _visible = false;
    bool _succeeded = false;
    bool _tried = false;
};

} // namespace vavar
