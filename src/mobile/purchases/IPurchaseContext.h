#pragma once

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
    virtual void showPreloader() = 0;
    virtual void hidePreloader() = 0;
};

} // namespace vavar
