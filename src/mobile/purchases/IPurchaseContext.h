#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Object.h"

#include <string>

namespace vavar {

class CreditJournal;
class UserData;

/// All that purchases need of the game.
class IPurchaseContext : public Object {
public:
    [[nodiscard]] virtual UserData& god() const = 0;
    [[nodiscard]] virtual std::string localeIdent() const = 0;
    virtual void saveUser() = 0;
    /// Through which every purchase is credited.
    [[nodiscard]] virtual CreditJournal& journal() const = 0;
    /// True where the player may have an account whose lists say what its other devices credited:
    /// they are connected, or they have tried to connect in this run.
    [[nodiscard]] virtual bool mayHaveAccount() const = 0;
    /// True once a synchronisation of this run has brought the lists of what the account has
    /// credited on its other devices, while none is bringing newer ones.
    [[nodiscard]] virtual bool hasAccountLists() const = 0;
    /// The step runs at the end of every synchronisation, whatever its outcome.
    virtual void afterEachSynchronisation(Callback<> step) = 0;
    /// While the player is connected, uploads what they hold on disk, credits included, so that
    /// another device of the account knows of those at its next synchronisation.
    virtual void uploadCredits() = 0;
    virtual void showPreloader() = 0;
    virtual void hidePreloader() = 0;
};

} // namespace vavar
