/*
 * Carries a run from its arrival on the stage to its end. Being added to the stage sets off the
 * bindings, then the environment, then the root file, whose answer arrives through a callback; its
 * addresses are in place before the display engine starts. From the engine's root event on, stage
 * resizes are followed. Loaded assets lead to the controller, which the application root receives.
 * Disposal takes dialogs and screens down before the controllers they use, and clears the
 * process-wide state last.
 */
#include "mobile/launcher/ApplicationLauncher.h"

#include "common/assets/AssetList.h"
#include "common/assets/AssetManager.h"
#include "common/assets/JSONAsset.h"
#include "common/assets/LoaderManager.h"
#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/Assets.h"
#include "gamePlatform/ConfigBubbles.h"
#include "gamePlatform/controllers/GameController.h"
#include "gamePlatform/data/SessionTemporaryData.h"
#include "gamePlatform/display/Application.h"
#include "gamePlatform/display/ui/managers/UIManager.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/managers/SoundManager.h"
#include "gamePlatform/ui/UIController.h"
#include "gamePlatform/utils/VellumScreenUtil.h"
#include "mobile/launcher/PlatformBindings.h"
#include "mobile/services/PhoneServices.h"
#include "runtime/app/Host.h"
#include "runtime/base/Json.h"
#include "runtime/base/Random.h"
#include "runtime/base/Scheduler.h"
#include "runtime/base/Strings.h"
#include "runtime/display/Bitmap.h"
#include "runtime/io/Files.h"
#include "statistic/StatisticManager.h"

#include <fmt/core.h>

namespace vavar {

namespace {

constexpr std::string_view REQUIRED_ROOT_KEYS[] = {"server_url", "game_config", "asset_index", "asset_url"};

/// For a host that gave no environment data.
std::string EMERGENCY_ROOTFILE_URL() {
    // The random number after "?" makes the address differ from call to call, so a cache that goes
    // by the full address does not answer with an old root file.
    return fmt::format("{}/{}?{}", ApplicationProperties::REMOTE_ASSETS_URL, ApplicationProperties::ROOT_FILENAME,
                       Random::shared().next());
}

// An unreadable file and malformed JSON both end as a default Value. The cause is dropped here;
// parseRootFile() judges the outcome, as it does for a download.
Value readJsonFile(const std::filesystem::path& file) {
    const Result<std::string> text = readFile(file);
    Result<Value> parsed = text ? parseJson(*text) : text.failure();
    return parsed ? *std::move(parsed) : Value();
}

// These singletons and statics outlive the launcher. Without this, a later run in the same process
// would begin with the session data, bubble settings and level start of the former one.
void forgetTheRun() {
    SoundManager::getInstance().stopAllSounds();
    StatisticManager::reset();
    UIManager::inst().clear();
    Assets::release();
    ConfigBubbles::restoreDefaults();
    Application::SESSION_DATA() = {};
    ApplicationProperties::LEVEL_START_CURRENT = 0;
}

} // namespace

Bitmap ApplicationLauncher::getScreenShot() {
    return Host::current().engine().snapshot();
}

void ApplicationLauncher::onCreate() {
    addEventListener(DisplayEvent::ADDED_TO_STAGE, {this, &ApplicationLauncher::onAddedToStage});
}

void ApplicationLauncher::onAddedToStage() {
    // Taken off first, so that being added to a stage again does not begin a second start.
    removeEventListener(DisplayEvent::ADDED_TO_STAGE, {this, &ApplicationLauncher::onAddedToStage});
    // Registered before the remaining steps, so that what goes wrong in them can already be
    // reported.
    uncaughtErrors().add({this, &ApplicationLauncher::onUncaughtError});
    VellumScreenUtil::setNativeInfo(*stage());
    AssetManager::current().setContext(AssetManagerContext::WEB);
    setBindings();
    initEnvironment();
}

void ApplicationLauncher::setBindings() {
    bindPlatformDialogs();
}

void ApplicationLauncher::initEnvironment() {
    if (_environmentData) {
        ApplicationProperties::USER_UID = _environmentData->USER_SOCIAL_DATA["id"].toString();
        ApplicationProperties::LOCAL_TOKEN = _environmentData->locAccessToken;
        ApplicationProperties::CLIENT_VERSION = _environmentData->clientVersion;
        ApplicationProperties::FAN_PAGE_URL = _environmentData->funPageURL;
        ApplicationProperties::ENVIRONMENT_CONFIG = _environmentData->ENVIRONMENT_CONFIG;
        _rootFileUrl = _environmentData->rootFileURL;
    } else {
        ApplicationProperties::ENVIRONMENT_CONFIG = 0xFFFF'FFFF;
        // Holds until parseRootFile() puts the root file's server address in its place.
        ApplicationProperties::BASE_SERVER_URL = ApplicationProperties::FALLBACK_SERVER_URL;
        _rootFileUrl = EMERGENCY_ROOTFILE_URL();
    }
    loadRootFile();
}

void ApplicationLauncher::loadRootFile() {
    if (_rootFileOverride.empty()) {
        _rootFile = make<JSONAsset>();
        _rootFile->subscribe({this, [this] { parseRootFile(_rootFile->content()); }}).load(_rootFileUrl);
    } else {
        // The texts of parseRootFile()'s errors quote this field, so it has to name the file that
        // is really read.
        _rootFileUrl = _rootFileOverride.string();
        // Posted rather than called, so the callers up to onAddedToStage() have returned before
        // parsing starts the engine, much as with a download.
        Scheduler::current().post({this, [this] { parseRootFile(readJsonFile(_rootFileOverride)); }});
    }
}

void ApplicationLauncher::parseRootFile(const Value& root) {
    if (!root.toBool()) {
        throw FatalError(fmt::format("Root info file does not loaded correctly! ({})", _rootFileUrl));
    }
    // The keys are checked before anything is configured. A root with "server_url" and
    // "game_config" but no "asset_index" throws here, and the asset list and loader stay
    // untouched.
    for (const std::string_view key : REQUIRED_ROOT_KEYS) {
        if (!root.has(key)) {
            throw FatalError(fmt::format("Incorrect root info file! ({} has no \"{}\")", _rootFileUrl, key));
        }
    }
    AssetList::initialize(root);
    LoaderManager::current().initialize(root["asset_url"].toString());
    ApplicationProperties::BASE_SERVER_URL = gameServerAddress(root["server_url"].toString());
    GameController::mainConfigUrl = root["game_config"].toString();
    initVellum();
}

void ApplicationLauncher::initVellum() {
    DisplayEngine& engine = Host::current().engine();
    engine.createRoot([] { return make<Application>(); });
    engine.addEventListener(DisplayEngine::ROOT_CREATED, {this, &ApplicationLauncher::onVellumInit});
    // The call is virtual, so a subclass's view port and stage size are set too before the engine
    // starts.
    onResize();
    engine.start();
    dispatchEventWith(Event::COMPLETE);
}

void ApplicationLauncher::onVellumInit() {
    // The screens hear the same event, and must find the new size in place.
    constexpr int BEFORE_THE_SCREENS = 1000;
    Host::current().stage().addEventListener(Event::RESIZE, {this, &ApplicationLauncher::onResize}, BEFORE_THE_SCREENS);
    // The window may have changed since the engine was started.
    onResize();
}

void ApplicationLauncher::onResize() {
    VellumScreenUtil::setNativeInfo(Host::current().nativeStage());
    VellumScreenUtil::setVellumInfo();
    UIController::inst().resize();
}

// The base initSystemController() is empty; a subclass fills _controller there, and init() then
// receives it.
void ApplicationLauncher::assetsLoadedCallback() {
    initSystemController();
    Application::current()->init(_controller);
}

void ApplicationLauncher::onUncaughtError(const std::exception& error) {
    if (!ApplicationProperties::IS_DEVELOPER && _environmentMediator) {
        // The cut is made on decoded text, as cutting the bytes could split a multi-byte
        // character. The limit therefore does not count bytes: 2048 Cyrillic letters go out as
        // 4096 bytes.
        _environmentMediator->trackError(encodeUtf8(decodeUtf8(error.what()).substr(0, MAX_ERROR_REPORT)));
    }
}

void ApplicationLauncher::onDispose() {
    // Dialogs and screens use the controllers and the match-3 module as they go.
    DialogManager::discardAll();
    if (ComponentManager* screens = Application::components()) {
        screens->destroyAll();
    }
    releasePlatformParts();
    // The root, like the screens above, may be absent if the run ends before the engine has made
    // it, for example after a bad root file.
    if (Application* root = Application::current()) {
        root->dispose();
    }
    _controller.reset();
    _environmentMediator.reset();
    forgetTheRun();
    Sprite::onDispose();
}

} // namespace vavar
