#pragma once

#include "runtime/base/Object.h"

namespace vavar {

/// What a synchronisation means for the screens and the mailbox.
class IFacebookSyncScreens : public Object {
public:
    [[nodiscard]] virtual bool isLevelOpen() const = 0;
    /// Destroys the map and its particle effects.
    virtual void releaseMap() = 0;
    virtual void showMap() = 0;
    virtual void showConnecting() = 0;
    virtual void showOutcome(bool success) = 0;
    virtual void checkMail() = 0;
};

} // namespace vavar
