/*
 * Builds the purchase controller, the social mediator and the statistic endpoint for a phone, with
 * the adapters through which they reach the running game. PurchaseContext and FacebookSyncScreens
 * hold no state: each call looks up the current player, screens or sync manager afresh, so they
 * follow the game when these are replaced. The mediator's sync controller is handed to the one
 * FacebookSyncManager, whose state the purchase context reads to tell what is known of the
 * player's account.
 */
#include "mobile/services/PhoneServices.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/controllers/localization/LocalizationController.h"
#include "gamePlatform/display/Application.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/managers/ComponentRegistry.h"
#include "mobile/extensions/LocalServer.h"
#include "mobile/purchases/PurchaseControllerAndroid.h"
#include "mobile/purchases/PurchaseControllerIOS.h"
#include "mobile/services/FacebookSyncControllerContext.h"
#include "mobile/social/FacebookMobileEnvironmentMediator.h"
#include "mobile/social/FacebookSyncManager.h"
#include "runtime/particles/ParticleSystem.h"
#include "statistic/StatisticManager.h"

namespace vavar {

namespace {

ComponentManager& screens() {
    return *Application::components();
}

class PurchaseContext final : public IPurchaseContext {
public:
    // Throws when there is no player, because a reference cannot stand for none. It refers to
    // whoever is the player at the time of the call, so fetch it again rather than keep it.
    [[nodiscard]] UserData& god() const override {
        if (!SystemController::current()->player()) {
            throw Error("There is no player");
        }
        return *SystemController::current()->player();
    }
    [[nodiscard]] std::string localeIdent() const override { return Application::locale()->localeIdent(); }
    void saveUser() override { GameController::current()->userController()->saveUser(); }
    [[nodiscard]] CreditJournal& journal() const override {
        return GameController::current()->userController()->journal();
    }

    // Wider than hasAccountLists(): while a second synchronisation runs after a successful first,
    // this is true and that is false, since the lists are about to be read again.
    [[nodiscard]] bool mayHaveAccount() const override {
        const FacebookSyncManager& sync = FacebookSyncManager::instance();
        return sync.isSynchronized() || sync.isProcessing() || sync.hasTried();
    }
    [[nodiscard]] bool hasAccountLists() const override {
        const FacebookSyncManager& sync = FacebookSyncManager::instance();
        return sync.hasSucceeded() && !sync.isProcessing();
    }
    void afterEachSynchronisation(Callback<> step) override {
        FacebookSyncManager::instance().BROADCASTER_ON_SYNC_END.add(std::move(step));
    }
    void uploadCredits() override { GameController::current()->userController()->uploadCredits(); }
    void showPreloader() override { screens().showPreloader(); }

    void hidePreloader() override {
        // A bank that is still open when the game ends outlives the screens.
        if (Application::components()) {
            screens().hidePreloader();
        }
    }
};

class FacebookSyncScreens final : public IFacebookSyncScreens {
public:
    [[nodiscard]] bool isLevelOpen() const override { return screens().take(ComponentRegistry::SCENE) != nullptr; }

    void releaseMap() override {
        ParticleSystem::disposeAll();
        screens().destroy(ComponentRegistry::MAP);
    }

    void showMap() override { screens().show(ComponentRegistry::MAP, {.baseController = SystemController::current()}); }
    void showConnecting() override { DialogManager::open(DialogBindings::FACEBOOK_CONNECT_LOADING_DIALOG); }

    void showOutcome(bool success) override {
        DialogManager::open(DialogBindings::INFO_ICON_DIALOG, false,
                            success ? InfoIconDialogConstants::FB_CONNECTED : InfoIconDialogConstants::NO_CONNECTION);
    }

    void checkMail() override {
        if (const GameController* game = GameController::current(); game && game->mailController()) {
            game->mailController()->check();
        }
    }
};

// A host named by the skin is used over HTTPS. With none named, an installed local server's host
// is used with the endpoint's default for useHttps; with neither, the host stays empty.
StatlarkEndpoint statisticEndpoint() {
    const std::string host = ApplicationProperties::getSkinProperty("statistic.host", "");
    if (host.empty() && LocalServer::installed()) {
        return {.host = LocalServer::installed()->host()};
    }
    return {.host = host, .useHttps = true};
}

} // namespace

Ref<IPurchaseController> makePurchaseController(PhoneStore store, PurchaseSettings settings) {
    if (store == PhoneStore::ios) {
        return make<PurchaseControllerIOS>(std::move(settings), make<PurchaseContext>());
    }
    return make<PurchaseControllerAndroid>(std::move(settings), make<PurchaseContext>());
}

Ref<IEnvironmentMediator> makeFacebookMediator() {
    auto mediator = make<FacebookMobileEnvironmentMediator>(
        ApplicationProperties::getSkinProperty("facebook.appId"),
        ApplicationProperties::getSkinProperty("facebook.openGraphPrototypes"), make<FacebookSyncControllerContext>());
    // The manager gets the very controller that the mediator owns, so a social post that needs a
    // synchronisation joins one that is already running instead of starting another beside it.
    FacebookSyncManager::instance().init(mediator->syncController(), make<FacebookSyncScreens>());
    return mediator;
}

// An empty `configured` gives the local server's address if one is installed, and otherwise an
// empty string, which the caller must expect. A configured address comes back unchanged, local
// server or not.
std::string gameServerAddress(std::string_view configured) {
    return configured.empty() && LocalServer::installed() ? LocalServer::installed()->address()
                                                          : std::string(configured);
}

void startStatistic(IEnvironmentMediator& mediator, const Value& userSocialData) {
    // The endpoint changes first, so that the two tracking calls below already report to it.
    StatisticManager::changeEndpoint(statisticEndpoint());
    const std::string uid = StatisticManager::storedUserId();
    mediator.initBaseTracking({.uid = uid});
    mediator.trackAPA({.uid = uid, .socialResponse = userSocialData});
}

} // namespace vavar
