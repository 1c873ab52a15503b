#include "game/VavarUriraMobile.h"

#include "environment/EnvironmentEvents.h"
#include "game/GameBindings.h"
#include "game/SoundRegistry.h"
#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/Assets.h"
#include "gamePlatform/display/Application.h"
#include "gamePlatform/utils/PropertyFiles.h"
#include "gamePrototype/adapter/GameScene.h"
#include "mobile/services/PhoneServices.h"
#include "runtime/io/FileSystem.h"
#include "runtime/timeline/TimelineArchive.h"
#include "statistic/StatisticManager.h"

#include <fmt/core.h>

namespace vavar {

namespace {

/// Each coin pack of the stores, with the bank page that describes it.
constexpr std::pair<const char*, const char*> PRODUCTS[] = {
    {"ru.amberquill.zba_coins_20", "cash_1_mobile.html"},  {"ru.amberquill.zba_coins_52", "cash_2_mobile.html"},
    {"ru.amberquill.zba_coins_110", "cash_3_mobile.html"}, {"ru.amberquill.zba_coins_225", "cash_4_mobile.html"},
    {"ru.amberquill.zba_coins_575", "cash_5_mobile.html"},
};

PurchaseSettings purchaseSettings() {
    PurchaseSettings settings;
    for (const auto& [product, page] : PRODUCTS) {
        settings.products.push_back({product, page});
    }
    return settings;
}

/// Reads one of the few files that are needed before any asset is loaded.
template <class T, class Decoder>
T loadEmbedded(std::string_view address, Decoder decode) {
    const Result<std::string> file = FileSystem::current().package().read(address);
    Result<T> content = file ? decode(*file) : file.failure();
    if (!content) {
        throw FatalError(fmt::format("Cannot load {}: {}", address, content.error()));
    }
    return *std::move(content);
}

std::string loadText(std::string_view address) {
    return loadEmbedded<std::string>(address, [](const std::string& bytes) { return Result(bytes); });
}

Ref<Texture> loadPicture(std::string_view address) {
    return loadEmbedded<Ref<Texture>>(address, [](const std::string& bytes) { return Texture::fromBytes(bytes); });
}

Ref<JivClip> loadClip(std::string_view address) {
    const auto timelines =
        loadEmbedded<Timelines>(address, [](const std::string& bytes) { return decodeTimelineArchive(bytes); });
    return make<JivClip>(timelines.at(0));
}

} // namespace

void VavarUriraMobile::onCreate() {
    ApplicationLauncherMobile::onCreate();
    ApplicationProperties::IS_DEVELOPER = false;
    Assets::addProperties(PropertyFiles::SKIN, loadText("/skin.properties"));

    const bool ios = _platform == PhonePlatform::ios;
    ApplicationProperties::PLATFORM = ios ? "ios_" : "android_";
    StatisticManager::changeApiKey(
        ApplicationProperties::getSkinProperty(ios ? "ios.statistic.key" : "android.statistic.key"));
    _purchaseController = makePurchaseController(ios ? PhoneStore::ios : PhoneStore::android, purchaseSettings());
}

void VavarUriraMobile::setBindings() {
    ApplicationLauncherMobile::setBindings();
    bindGameDialogs();
}

void VavarUriraMobile::initEnvironment() {
    ApplicationLauncherMobile::initEnvironment();
    ApplicationProperties::UI_LEGACY_MOBILE_DIALOG_UPSCALE = false;
    startScreenBackground = make<StartScreenBackground>(
        loadPicture("/splash/splash_portrait.jpg"), loadPicture("/splash/splash_landscape.jpg"),
        loadPicture("/splash/splash_logo.png"), nullptr, loadClip("/splash/loading_screen.zip"));
}

void VavarUriraMobile::onVellumInit() {
    startScreenBackground->initializeNative(*stage());
    ApplicationLauncherMobile::onVellumInit();
    Assets::loadQueue({this, &VavarUriraMobile::assetsLoadedCallback},
                      {this, &VavarUriraMobile::assetsLoadingProgressCallback});
    registerGameUIConstructors();
    ApplicationProperties::LEVELCONFIG_IMPLEMENTATION = &GameScene::parseLevel;
    registerMapElements();
}

void VavarUriraMobile::assetsLoadedCallback() {
    ApplicationLauncherMobile::assetsLoadedCallback();
    initSounds();
    startScreenBackground->initializeVellum(*Application::TOOLTIP_LAYER());
    installLevelScreen();
    dispatchEvent(GameActionsProgressEvent(GameActionsProgressEvent::GAME_ACTIONS_COMPLETE, 0, 0, 0));
}

} // namespace vavar
