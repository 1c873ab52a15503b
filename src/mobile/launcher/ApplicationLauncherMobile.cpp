/*
 * Adapts the launch to a phone. It makes its own environment data before the base start runs, so
 * the base takes its values from there, and it sets the view port before the base measures the
 * screen. Once the display root exists, the packaged assets are queued and the host's activate and
 * deactivate events are followed. Loaded assets lead to the services being composed into the root
 * controller. Pending state is written on going to the background, on exit and on disposal.
 */
#include "mobile/launcher/ApplicationLauncherMobile.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/Assets.h"
#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/data/user/SavedState.h"
#include "gamePlatform/display/Application.h"
#include "gamePlatform/display/ui/view/UITextField.h"
#include "gamePlatform/managers/SoundManager.h"
#include "gamePlatform/utils/Glob.h"
#include "mobile/FileLoaderMobile.h"
#include "mobile/launcher/PlatformBindings.h"
#include "mobile/services/PhoneServices.h"
#include "runtime/app/Host.h"
#include "runtime/base/Log.h"
#include "runtime/base/Strings.h"
#include "runtime/display/Fitting.h"
#include "runtime/io/FileSystem.h"
#include "statistic/StatisticManager.h"

namespace vavar {

namespace {

/// The first code that occurs in the device's tag decides.
constexpr std::pair<std::string_view, std::string_view> LANGUAGES[] = {
    {"en", "en_US"}, {"ru", "ru_RU"}, {"fr", "fr_FR"}, {"de", "de_DE"},
    {"es", "es_LA"}, {"it", "it_IT"}, {"pt", "pt_PT"},
};

// Each packaged file is put to isPreloaded() and the outcome logged; an address is moved out of
// the list after the log line has used it.
void enqueuePackagedAssets() {
    std::vector<std::string> addresses;
    for (std::string& address : FileSystem::current().package().list()) {
        const bool wanted = ApplicationLauncherMobile::isPreloaded(address);
        logDebug("{} {}", wanted ? "matched" : "nomatched", address);
        if (wanted) {
            addresses.push_back(std::move(address));
        }
    }
    Assets::enqueue(std::move(addresses));
}

// Null until a game controller exists. Host events and disposal can come earlier than that, so
// callers test this one pointer.
UserController* userController() {
    return GameController::current() ? GameController::current()->userController() : nullptr;
}

} // namespace

void ApplicationLauncherMobile::removeSplash() {
    // The exchange empties the static before disposal begins, so a second call finds null. The
    // local Ref keeps the splash alive until it has been disposed of.
    if (const Ref splash = std::exchange(startScreenBackground, nullptr)) {
        splash->disposeAndRemove();
    }
}

std::string_view ApplicationLauncherMobile::languageFor(std::string_view tag) {
    // The table's order decides, and the region is not considered: "pt-BR" passes the first six
    // codes and ends at "pt_PT". An empty tag, or one such as "ja-JP", matches no code and falls
    // through to "en_US".
    for (const auto& [code, locale] : LANGUAGES) {
        if (vavar::contains(tag, code)) {
            return locale;
        }
    }
    return "en_US";
}

bool ApplicationLauncherMobile::isPreloaded(std::string_view address) {
    // Patterns with "!" take subfolders out of "/img/" again: a file in "/img/icons/" is left for
    // later, while one directly in "/img/" is preloaded. The array is static because the check
    // runs for each packaged file.
    static const Glob FOLDERS[] = {
        "/img/",        "/jiv/",         "/gamescene/",    "/proto/",           "/sounds/", "/data/particles/",
        "!/img/icons/", "!/img/map/bg/", "!/img/map/jiv/", "!/img/backgrounds/"};
    return Glob::match(address, FOLDERS);
}

void ApplicationLauncherMobile::onCreate() {
    // These switches are set before the base starts, so whatever the launch builds later finds
    // them in place.
    ApplicationProperties::IS_MOBILE = true;
    ApplicationProperties::UI_LEGACY_MOBILE_DIALOG_UPSCALE = true;
    UITextField::CSF_MULTIPLIER = 2;
    ApplicationLauncher::onCreate();
    Host::current().addEventListener(Host::EXITING, {this, &ApplicationLauncherMobile::exitingHandler});
}

void ApplicationLauncherMobile::onDispose() {
    // Saving comes first because it reaches the user controller and the server through objects
    // that the base disposal releases; afterwards the weak _server could be null.
    writePendingSave();
    removeSplash();
    ApplicationLauncher::onDispose();
    _purchaseController.reset();
}

void ApplicationLauncherMobile::initEnvironment() {
    ApplicationProperties::LOCAL_HOST_URL = "";
    ApplicationProperties::REMOTE_HOST_URL = ApplicationProperties::REMOTE_ASSETS_URL;
    // The language has to be known before the environment data is filled, as it goes into both the
    // social data and the locale.
    initLanguage();
    _environmentData = make<EnvironmentData>();
    _environmentData->rootFileURL = ApplicationProperties::ROOT_FILENAME;
    _environmentData->USER_SOCIAL_DATA = Value::object({{"locale", _language}, {"gender", "male"}});
    _environmentData->locale = _language;
    ApplicationLauncher::initEnvironment();
}

void ApplicationLauncherMobile::initLanguage() {
    const std::vector<std::string> tags = Host::current().languages();
    // A host that reports no languages gives an empty tag, and so "en_US".
    _language = languageFor(tags.empty() ? "" : tags.front());
}

void ApplicationLauncherMobile::onResize() {
    constexpr double WIDTH = ApplicationProperties::PORTRAIT_STAGE_WIDTH;
    Host& host = Host::current();
    const Size screen = host.screenSize();
    // Long side over short side, so turning the device changes nothing: 400 x 800 and 800 x 400
    // both give 2, and the stage becomes WIDTH by 2 * WIDTH.
    const double ratio = std::max(screen.width, screen.height) / std::min(screen.width, screen.height);
    const Size upright{WIDTH, WIDTH * ratio};
    host.stage().setViewPort(covering(upright, {0, 0, screen.width, screen.height}));
    host.stage().setStageSize(upright);
    // The screen size is multiplied by the density and cut to whole numbers: a width of 400 at
    // density 2.5 is reported as 1000.
    DeviceFacts::current().screenResolutionX = static_cast<int>(screen.width * host.stage().density());
    DeviceFacts::current().screenResolutionY = static_cast<int>(screen.height * host.stage().density());
    ApplicationLauncher::onResize();
}

void ApplicationLauncherMobile::onVellumInit() {
    ApplicationLauncher::onVellumInit();
    activatePauseInBackgroundMode();
    enqueuePackagedAssets();
}

void ApplicationLauncherMobile::assetsLoadingProgressCallback(double ratio) {
    // The splash may have been removed while loading still reports progress.
    if (startScreenBackground) {
        startScreenBackground->setProgress(ratio);
    }
}

void ApplicationLauncherMobile::assetsLoadedCallback() {
    ApplicationLauncher::assetsLoadedCallback();
    Application::current()->setBackground(true);
}

void ApplicationLauncherMobile::initSystemController() {
    ServerControllerMobile::state_file_path = "data/state.json";
    const auto server = make<ServerControllerMobile>(stateWriting);
    // A weak reference is enough: the services carry the owning one into the root controller, and
    // writePendingSave() must not prolong the server's life.
    _server = server.get();
    SystemController::Services services{
        .container = &Host::current().stage(),
        .worldData = make<WorldData>(),
        .fileLoader = make<FileLoaderMobile>(),
        .serverController = server,
        .purchaseController = _purchaseController,
        .socialData = _environmentData,
        .socialController = makeFacebookMediator(),
        .additionalModulesController = make<EmptyAdditionalModulesController>(),
        .parts = makePlatformParts(),
    };
    // Runs before the mediator is taken from the services and before the controller is built, so
    // an exchanged social controller is also the one that error reports and statistics use.
    if (adjustServices) {
        adjustServices(services);
    }
    // Has to be read before the next line moves the services away.
    _environmentMediator = services.socialController;
    _controller = make<SystemController>(std::move(services));
    startStatistic(*_environmentMediator, _environmentData->USER_SOCIAL_DATA);
}

void ApplicationLauncherMobile::activatePauseInBackgroundMode() {
    Host::current().addEventListener(Host::ACTIVATE, {this, &ApplicationLauncherMobile::onActivate});
    Host::current().addEventListener(Host::DEACTIVATE, {this, &ApplicationLauncherMobile::onDeactivate});
}

void ApplicationLauncherMobile::onActivate() {
    Host::current().engine().start();
    SoundManager::getInstance().setGlobalVolume(1);
    StatisticManager::start_PAGE_VIEW_SEND();
    // On an activation during loading there is no user controller yet; then just the engine, the
    // volume and the page view sending resume.
    if (UserController* user = userController()) {
        user->setSoundState();
        GameController::current()->mailController()->check();
    }
}

void ApplicationLauncherMobile::onDeactivate() {
    Host::current().engine().stop();
    SoundManager::getInstance().setGlobalVolume(0);
    StatisticManager::stop_PAGE_VIEW_SEND();
    // A phone may end an application in the background without another word.
    writePendingSave();
}

// A close is never refused, also not during a synchronisation: what was credited is on disk already,
// and one that is cut short is made again at the next start, as after a kill.
void ApplicationLauncherMobile::exitingHandler(Event&) {
    writePendingSave();
}

// The user's changes are flushed first, so that finishSaving() comes after whatever the flush
// hands to the server. Either object may be missing early in the launch, and one shutdown may pass
// here more than once, by deactivation, exit and disposal.
void ApplicationLauncherMobile::writePendingSave() {
    if (UserController* user = userController()) {
        user->flush();
    }
    if (ServerControllerMobile* server = _server.get()) {
        server->finishSaving();
    }
}

} // namespace vavar
