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
#include "runtime/app/Host.h"
#include "runtime/assets/PictureDecoder.h"
#include "runtime/display/Painter.h"
#include "runtime/display/TexturePage.h"
#include "runtime/io/FileSystem.h"
#include "runtime/timeline/TimelineArchive.h"
#include "statistic/StatisticManager.h"

#include <fmt/core.h>

#include <functional>
#include <future>
#include <memory>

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

constexpr std::string_view PORTRAIT_SPLASH = "/splash/splash_portrait.jpg";
constexpr std::string_view LANDSCAPE_SPLASH = "/splash/splash_landscape.jpg";
constexpr std::string_view SPLASH_LOGO = "/splash/splash_logo.png";
constexpr std::string_view LOADING_CLIP = "/splash/loading_screen.zip";
/// The splash is drawn at about the size of the screen, where mipmaps would only cost time.
constexpr TextureOptions SPLASH_TEXTURES{.mipmaps = false};

[[noreturn]] void cannotLoad(std::string_view address, const std::string& why) {
    throw FatalError(fmt::format("Cannot load {}: {}", address, why));
}

/// Reads one of the few files that are needed before any asset is loaded.
std::string loadText(std::string_view address) {
    Result<std::string> file = FileSystem::current().package().read(address);
    if (!file) {
        cannotLoad(address, file.error());
    }
    return *std::move(file);
}

Ref<Texture> textureOf(std::string_view address, Result<Bitmap> picture) {
    if (!picture) {
        cannotLoad(address, picture.error());
    }
    return Texture::fromBitmap(*std::move(picture), SPLASH_TEXTURES);
}

/// The pixels of a picture that covers the screen, as many as the screen shows.
struct CoveringPixels {
    Bitmap pixels;
    int divisor = 1;
    /// Of the whole pixels.
    double scale = 1;
};

Result<CoveringPixels> decodeToCover(const std::string& bytes, Size screenPixels) {
    Result<Bitmap> whole = Bitmap::decode(bytes);
    if (!whole) {
        return whole.failure();
    }
    const double magnification = std::max(screenPixels.width / whole->width(), screenPixels.height / whole->height());
    CoveringPixels covering{.divisor = TexturePage::divisorFor(whole->width(), whole->height(), magnification),
                            .scale = whole->scale()};
    for (int divisor = covering.divisor; divisor > 1; divisor /= 2) {
        *whole = whole->halved();
    }
    covering.pixels = *std::move(whole);
    return covering;
}

/// A picture of the splash that decodes off the frame from now on, and is waited for
/// when it is first shown. The page keeps the file, to decode more of it if the screen becomes finer.
StartScreenBackground::Picture pictureDecodedMeanwhile(std::string_view address) {
    auto bytes = std::make_shared<const std::string>(loadText(address));
    const Host& host = Host::current();
    const double density = host.nativeStage().contentScaleFactor();
    const Size screenPixels{host.screenSize().width * density, host.screenSize().height * density};
    auto picture = std::make_shared<std::future<Result<CoveringPixels>>>(
        decodeOffFrame([bytes, screenPixels] { return decodeToCover(*bytes, screenPixels); }));
    return [address, bytes, picture] {
        Result<CoveringPixels> covering = picture->get();
        if (!covering) {
            cannotLoad(address, covering.error());
        }
        const auto page = make<TexturePage>(std::move(covering->pixels), covering->divisor, covering->scale, *bytes,
                                            SPLASH_TEXTURES.mipmaps);
        return make<Texture>(page.get(), covering->scale);
    };
}

/// A picture of the splash that is read and decoded only if it is ever shown.
StartScreenBackground::Picture pictureDecodedOnDemand(std::string_view address) {
    return [address] { return textureOf(address, Bitmap::decode(loadText(address))); };
}

/// The progress clip, whose pages decode on a thread of their own from now on.
std::function<Ref<JivClip>()> clipDecodedMeanwhile(std::string_view address) {
    auto bytes = std::make_shared<const std::string>(loadText(address));
    auto parts =
        std::make_shared<std::future<ArchiveParts>>(decodeOffFrame([bytes] { return readArchiveParts(*bytes); }));
    return [address, parts] {
        Result<Timelines> timelines = decodeTimelineArchive(parts->get());
        if (!timelines) {
            cannotLoad(address, timelines.error());
        }
        for (const TimelineObject& object : timelines->at(0)->config().objects) {
            if (const auto* region = std::get_if<TimelineRegion>(&object.content)) {
                region->texture->page().forgoMipmaps();
            }
        }
        return make<JivClip>(timelines->at(0));
    };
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
    const Size screen = Host::current().screenSize();
    const bool upright = screen.height > screen.width;
    StartScreenBackground::Picture portrait =
        upright ? pictureDecodedMeanwhile(PORTRAIT_SPLASH) : pictureDecodedOnDemand(PORTRAIT_SPLASH);
    StartScreenBackground::Picture landscape =
        upright ? pictureDecodedOnDemand(LANDSCAPE_SPLASH) : pictureDecodedMeanwhile(LANDSCAPE_SPLASH);
    std::future<Result<Bitmap>> logo = decodeInBackground(loadText(SPLASH_LOGO));
    const auto clip = clipDecodedMeanwhile(LOADING_CLIP);
    // A window that opens its graphics driver on first use opens it now, while the pictures decode.
    [[maybe_unused]] const Painter painter = Host::current().engine().makePainter();
    startScreenBackground = make<StartScreenBackground>(std::move(portrait), std::move(landscape),
                                                        textureOf(SPLASH_LOGO, logo.get()), nullptr, clip());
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
