#pragma once

#include "core/controllers/IController.h"
#include "runtime/base/Value.h"

namespace vavar {

class BuyController;
class FriendsController;
class UserController;

/// What every game on the platform offers through its game controller.
class IGameController : public virtual IController {
public:
    [[nodiscard]] virtual UserController* userController() const = 0;
    [[nodiscard]] virtual BuyController* buyController() const = 0;
    [[nodiscard]] virtual FriendsController* friendsController() const = 0;

    /// Obsolete, and they throw: dialogs are opened through `DialogManager`.
    virtual void openBank(std::string_view moneyType) = 0;
    virtual void openLivesBuyWindow() = 0;
    virtual void openMessage(const Value& message) = 0;
};

} // namespace vavar
