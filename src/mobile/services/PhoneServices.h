#pragma once

#include "mobile/purchases/BasePurchaseController.h"
#include "runtime/base/Value.h"

// Composes the phone's services for the launcher. Each works through whichever extensions and local
// server are installed, and reports "unsupported" where there are none.
namespace vavar {

class IEnvironmentMediator;

enum class PhoneStore { android, ios };

[[nodiscard]] Ref<IPurchaseController> makePurchaseController(PhoneStore store, PurchaseSettings settings);

/// Makes the mediator from the skin, and attaches its sync controller to `FacebookSyncManager`.
[[nodiscard]] Ref<IEnvironmentMediator> makeFacebookMediator();

/// The root file's "server_url", or if that is empty the local server's address.
[[nodiscard]] std::string gameServerAddress(std::string_view configured);

/// Reports the start of the game. Messages go to the skin's "statistic.host" if it names one, and
/// otherwise to the local server.
void startStatistic(IEnvironmentMediator& mediator, const Value& userSocialData);

} // namespace vavar
