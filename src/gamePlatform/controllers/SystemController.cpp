/*
 * Runs the start-up as a chain in which each step begins when the one before reports back: the UI
 * description, the locale, the start-up module, the server's initial tables and, off mobile, the
 * mailbox, after which the game controller is made. Answers arrive through listeners that stay
 * registered, so the handlers filter by request and the last step guards against running twice. A
 * fatal error from the server or the file loader ends it all: the display is cleared, a message is
 * shown and the services are released. On mobile, a sync can also unload the module for a while
 * and restore it afterwards.
 */
#include "gamePlatform/controllers/SystemController.h"

#include "common/assets/AssetList.h"
#include "common/assets/JSONAsset.h"
#include "common/assets/LoaderManager.h"
#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/controllers/GameController.h"
#include "gamePlatform/controllers/IdleController.h"
#include "gamePlatform/controllers/UIActionController.h"
#include "gamePlatform/controllers/UIVariablesController.h"
#include "gamePlatform/controllers/UserController.h"
#include "gamePlatform/controllers/localization/LocalizationController.h"
#include "gamePlatform/controllers/platform/ServerControllerEvent.h"
#include "gamePlatform/data/Fields.h"
#include "gamePlatform/data/mailbox/Mail.h"
#include "gamePlatform/display/Application.h"
#include "gamePlatform/display/components/AbstractComponent.h"
#include "gamePlatform/display/screen/PreloaderAnimation.h"
#include "gamePlatform/display/ui/managers/UIManager.h"
#include "gamePlatform/display/ui/managers/UIVariablesManager.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/managers/ComponentRegistry.h"
#include "gamePlatform/ui/UIFactoriesAdapter.h"
#include "mobile/social/FacebookSyncManager.h"
#include "runtime/app/Host.h"
#include "runtime/base/Strings.h"

namespace vavar {

namespace {

constexpr std::string_view MAILBOX_ANSWER = "mailbox";
/// In points. A screen whose shorter side is at least this long is a tablet's.
constexpr double TABLET_SIDE = 600;

// The shorter side decides, so turning the device changes nothing: 1024 by 768 gives 768 and is a
// tablet, 800 by 590 gives 590 and is a phone.
bool isPhone() {
    const Size screen = Host::current().screenSize();
    return std::min(screen.width, screen.height) < TABLET_SIDE;
}

// The property is a comma-separated list whose entries may have spaces around them: "enUS, deDE"
// gives "enUS" and "deDE".
std::vector<std::string> supportedLocales() {
    std::vector<std::string> locales;
    for (const std::string& entry : split(ApplicationProperties::getSkinProperty("localization.list", "enUS"), ",")) {
        locales.emplace_back(trim(entry));
    }
    return locales;
}

std::string uiDescriptionUrl() {
    return LoaderManager::remoteAssetFolder() + std::string(AssetList::UI_DATAFILE);
}

// Start-up cannot go on without prototypes, so a description that fails to parse and one that
// yields no keys both end in a fatal error naming the URL.
void readUiDescription(const Value& description) {
    const std::string refusal = "Cannot read the UI description " + uiDescriptionUrl();
    try {
        UIManager::inst().addPrototype(description);
    } catch (const Error& error) {
        throw FatalError(refusal + ": " + error.what());
    }
    if (UIManager::inst().keys().empty()) {
        throw FatalError(refusal);
    }
}

// Does nothing while no map is registered.
void setMapVisible(bool visible) {
    if (AbstractComponent* map = Application::components()->take(ComponentRegistry::MAP)) {
        map->setVisible(visible);
    }
}

} // namespace

SystemController* SystemController::current() {
    return Application::current() ? Application::current()->system() : nullptr;
}

// As the root, it passes itself as its own base controller.
SystemController::SystemController(Services services) : AbstractController(this), _services(std::move(services)) {}

SystemController::~SystemController() {
    // If another controller has become the default since, that one is left in place.
    if (DialogManager::defaultBaseController() == this) {
        DialogManager::setDefaultBaseController(nullptr);
    }
}

// The player's current level goes with each event, so the player and its levels must exist by the
// time of the call.
void SystemController::trackEvent(const std::string& name, double value, const std::string& st1, const std::string& st2,
                                  const std::string& st3) const {
    socialController()->trackEvent(name, player()->levels()->amount(), value, st1, st2, st3);
}

void SystemController::onCreate() {
    DialogManager::setDefaultBaseController(this);
    purchaseController()->setBaseController(this);
    // Both sources of fatal errors share one handler, registered before the load below starts.
    const Listener onFatalError{this, &SystemController::handler_serverFatalError};
    serverController()->addEventListener(ServerControllerEvent::FATAL_ERROR, onFatalError);
    fileLoader()->addEventListener(ServerControllerEvent::FATAL_ERROR, onFatalError);
    _database->addChild(worldData());
    _idleController = make<IdleController>(*this);

    _uiDescription = make<JSONAsset>();
    _uiDescription->useCb().subscribe({this, &SystemController::initUi}).load(uiDescriptionUrl());

    if (ApplicationProperties::IS_MOBILE) {
        FacebookSyncManager& sync = FacebookSyncManager::instance();
        sync.BROADCASTER_ON_SYNC_INIT.add({this, &SystemController::activateBackgroundMode});
        sync.BROADCASTER_ON_SYNC_END.add({this, &SystemController::deactivateBackgroundMode});
    }
}

void SystemController::initUi(JSONAsset& description) {
    _uiActionController = make<UIActionController>(*this);
    _uiVariables = make<UIVariablesController>(*this);

    UIManager& ui = UIManager::inst();
    // The content has to be read before the asset is unloaded, and the prototypes are in place
    // before the manager is initialised.
    readUiDescription(description.content());
    description.unload();
    ui.init(UIFactoriesAdapter::current());
    _services.parts->registerUIConstructors();
    if (ApplicationProperties::IS_MOBILE && isPhone()) {
        UIVariablesManager::current().setVariable("screenFit", 1);
    }
    createLocalizationManager();
}

void SystemController::createLocalizationManager() {
    // Any other value, a missing one included, counts as not male.
    const bool isMale = socialData()->USER_SOCIAL_DATA["gender"] == Value("male");
    const auto locale = make<LocalizationController>(supportedLocales(), socialData()->locale, isMale);
    Application::setLocale(locale);
    // Listening starts before init, so the completion is caught even if it comes at once.
    locale->addEventListener(Event::COMPLETE, {this, &SystemController::launchStartupManager});
    locale->init(fileLoader(), false);
}

void SystemController::launchStartupManager() {
    _services.parts->startModule({this, &SystemController::initComponent});
}

void SystemController::initComponent() {
    dispatchEvent(SystemControllerEvent(SystemControllerEvent::LOADED));
    Application::components()->showPreloader(nullptr, PreloaderAnimation::getRandomHint());
    _services.parts->registerScreens(*Application::components());
    serverController()->addEventListener(ServerControllerEvent::REQUEST_COMPLETE,
                                         {this, &SystemController::handler_serverInit});
    serverController()->init();
}

void SystemController::handler_serverInit(ServerControllerEvent& answer) {
    // This event is raised for other requests too, and the listener stays on after start-up, so
    // only the init answer may pass.
    if (answer.ident() != IServerController::EVENT_SERVER_INIT) {
        return;
    }
    // An empty answer skips both the tables and the mailbox and goes straight to the game
    // controller.
    if (answer.data().hasValue()) {
        readInitialTables(parseAnswer(answer.data()));
        if (!ApplicationProperties::IS_MOBILE) {
            // Here the game controller waits for the mailbox answer, so that the daily bonus found
            // in the mail is read before the game starts.
            serverController()->addEventListener(ServerControllerEvent::REQUEST_COMPLETE,
                                                 {this, &SystemController::onMailbox});
            serverController()->checkMail();
            return;
        }
    }
    createGameController();
}

void SystemController::readInitialTables(const Value& tables) {
    // Each table is JSON text of its own inside the answer.
    const auto wrapped = [&](const char* key) { return Value::object({{key, parseAnswer(tables[key])}}); };
    // The reader gets an object with the table under its own key, as in {"dailyPrototypes":
    // table}; the user rewards below are passed without such a wrapping.
    worldData()->dailyBonus()->readExternal(wrapped("dailyPrototypes"));
    worldData()->boosterPrototypes()->readExternal(wrapped("booster_prototypes"));
    worldData()->sharingRewardData()->readExternal(parseAnswer(tables["userRewards"]));
}

void SystemController::onMailbox(ServerControllerEvent& answer) {
    if (answer.ident() != MAILBOX_ANSWER) {
        return;
    }
    const Value mailbox = parseAnswer(answer.data());
    // Only letters of the daily type are read here; if there are several, each is read in turn,
    // and with none the game controller is still made.
    for (const Member& entry : mailbox.members()) {
        if (wholeNumberOf(entry.value["type"]) == Mail::TYPE_DAILY) {
            worldData()->dailyBonus()->readExternal(entry.value);
        }
    }
    createGameController();
}

void SystemController::createGameController() {
    // Later mailbox answers also lead here, since their listener is never removed, and must not
    // replace a running game.
    if (!_gameController) {
        _gameController = _services.parts->createGameController(*this);
        additionalModulesController()->init();
    }
}

// The order matters: callbacks are cancelled before anything is torn down, the dialog opens after
// the display is cleared so that it is not swept away with it, and the services go last.
void SystemController::handler_serverFatalError() {
    cancelCallbacks();
    Application::components()->destroyAll();
    Application::current()->clearDisplay();
    DialogManager::open(DialogBindings::MESSAGE_DIALOG, false, translate("messages", "maintenance_text"));
    releaseServices();
}

void SystemController::releaseServices() {
    // The error may come before the game controller exists. The flush has to run first, while the
    // server controller and the world data are still held.
    if (_gameController && _gameController->userController()) {
        _gameController->userController()->flush();
    }
    // The controllers go first, and their timers with them.
    _gameController.reset();
    _idleController.reset();
    _uiActionController.reset();
    _uiVariables.reset();
    _services.container = nullptr;
    _services.worldData.reset();
    _database.reset();
    _services.socialController.reset();
    _services.serverController.reset();
    _services.fileLoader.reset();
}

void SystemController::activateBackgroundMode() {
    // While a scene is present the module stays loaded and the flag stays false, so the end of
    // that sync restores nothing.
    if (!Application::components()->take(ComponentRegistry::SCENE)) {
        _services.parts->unloadModule();
        _moduleUnloaded = true;
        setMapVisible(false);
    }
}

void SystemController::deactivateBackgroundMode() {
    // Reading the flag also clears it, so a module unloaded once is restored once, even if the end
    // of the sync is reported again.
    if (std::exchange(_moduleUnloaded, false)) {
        _services.parts->restoreModule();
        setMapVisible(true);
    }
}

} // namespace vavar
