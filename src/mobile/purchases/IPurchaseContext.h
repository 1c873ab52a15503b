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
    /// Runs the step once the lists of what the account has credited on its other devices are in:
    /// at once, or at the end of a synchronisation that is bringing them.
    virtual void afterCreditedListsAreIn(Callback<> step) = 0;
    virtual void showPreloader() = 0;
    virtual void hidePreloader() = 0;
};

} // namespace vavar
