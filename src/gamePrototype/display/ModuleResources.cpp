/*
 * Loads the module's files in two stages and checks after each that the needed ones can be used.
 * `load` queues the fixed files, verifies them and hands over the configuration; `loadEffects`
 * fetches the effect files, converts the archives and verifies those. The monsters archive is
 * queued in the first stage but converted in the second, so `load` has to finish before
 * `loadEffects` starts.
 */
#include "gamePrototype/display/ModuleResources.h"

#include "gamePrototype/display/AnimationsController.h"
#include "gamePrototype/display/FontManager.h"
#include "runtime/base/Errors.h"
#include "runtime/display/TexturePage.h"
#include "runtime/particles/ParticleDefinition.h"
#include "runtime/text/Fonts.h"

#include <set>

namespace vavar::match3 {

namespace {

constexpr std::string_view ATLAS_PAGE = "atlas/game.atf";
constexpr std::string_view ATLAS = "atlas/game.xml";
constexpr std::string_view FONT = "font/game_counter.xml";
constexpr std::string_view FONT_PAGE = "font/game_counter.png";
constexpr std::string_view CONFIG = "configs/config.json";
constexpr std::string_view MONSTERS = "animations/monsters.zip";

// Turns a progress listener into a completion one: a report of 0.5 is ignored, and `then` runs at
// exactly 1. The owner is passed on, which lets `cancelCallbacks` end it.
Callback<double> whenLoaded(Owner* owner, std::function<void()> then) {
    return {owner, [then = std::move(then)](double progress) {
                if (progress == 1) {
                    then();
                }
            }};
}

} // namespace

// The remote folder is expected without a slash at its end: "files" becomes "files/proto/".
ModuleResources::ModuleResources(std::string_view remoteAssetFolder, std::string cacheBreaker)
    : _folder(remoteAssetFolder.empty() ? "proto/" : fmt::format("{}/proto/", remoteAssetFolder)),
      _cacheBreaker(std::move(cacheBreaker)) {}

void ModuleResources::load(Callback<const Value&> onConfig) {
    _assets->setVerbose(true);
    for (const std::string_view path : {ATLAS_PAGE, ATLAS, FONT, FONT_PAGE, CONFIG, MONSTERS}) {
        // With the folder "proto/" and the cache breaker "7", the first file is asked for as
        // "proto/atlas/game.atf?dummy=7".
        _assets->enqueue(fmt::format("{}{}?dummy={}", _folder, path, _cacheBreaker));
    }
    _assets->loadQueue(whenLoaded(this, [this, onConfig] {
        checkFiles();
        // `checkFiles` has thrown by now if the configuration is missing, so the pointer can be
        // followed.
        onConfig(*_assets->getObject("config"));
    }));
}

void ModuleResources::loadEffects(Callback<> onDone) {
    AnimationsController::init(*_assets);
    AnimationsController::loadBundles(EffectVO::animations, _folder,
                                      whenLoaded(this, [this, onDone] { convertArchives(onDone); }));
}

void ModuleResources::purge() {
    // Callbacks end first, so that a late load cannot start converting archives from an emptied
    // store.
    cancelCallbacks();
    AnimationsController::unload();
    _assets->purge();
}

void ModuleResources::prepare() {
    std::set<TexturePage*> pages;
    for (const Ref<Texture>& texture : _assets->getTextures("")) {
        // Textures of one atlas share a page. The set lets a page through only the first time it
        // is met, so it is prepared once.
        if (pages.insert(&texture->page()).second) {
            texture->page().prepare();
        }
    }
}

void ModuleResources::checkFiles() const {
    require(_assets->getTextureAtlas("game"), fmt::format("{} with {}", ATLAS, ATLAS_PAGE));
    require(Fonts::current().getBitmapFont(FontManager::COUNTER_FONT), fmt::format("{} with {}", FONT, FONT_PAGE));
    require(_assets->getObject("config"), CONFIG);
}

void ModuleResources::convertArchives(const Callback<>& onDone) {
    std::vector<AnimationsController::Conversion> archives;
    for (const EffectVO& effect : EffectVO::animations) {
        // Effects that are not animations are particle definitions, which need no conversion.
        if (effect.isAnimation()) {
            archives.push_back({effect.name});
        }
    }
    archives.push_back({std::string(AnimationsController::MONSTERS)});
    // An unreadable archive merely yields no bundle, so the check has to wait until the whole
    // queue is done.
    const auto finish = [this, onDone] {
        checkEffects();
        onDone();
    };
    AnimationsController::convertQueue(archives, {this, finish});
}

void ModuleResources::checkEffects() const {
    require(AnimationsController::hasBundle(AnimationsController::MONSTERS), MONSTERS);
    for (const EffectVO& effect : EffectVO::animations) {
        const Xml particles = _assets->getXml(effect.pathShort);
        // An animation counts as loaded if its conversion left a bundle. A particle effect needs
        // an XML file that can also be read as a definition, which is tried here so that a bad
        // file fails now and not during play.
        const bool loaded = effect.isAnimation() ? AnimationsController::hasBundle(effect.name)
                                                 : particles && ParticleDefinition::read(particles);
        require(loaded, AnimationsController::pathOf(effect));
    }
}

void ModuleResources::require(bool loaded, std::string_view path) const {
    if (!loaded) {
        throw FatalError(fmt::format("Cannot load {}{}", _folder, path));
    }
}

} // namespace vavar::match3
