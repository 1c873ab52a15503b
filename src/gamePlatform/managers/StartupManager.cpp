/*
 * Brings the match-3 module up and down around a single manager object. `Init` and `canStartLevel`
 * both go through `restore`, which listens for the end of the load and starts one if the main
 * module is absent. When the load completes, `onModuleLoaded` answers the one callback kept in
 * `_pending`.
 */
#include "gamePlatform/managers/StartupManager.h"

#include "common/assets/LoaderManager.h"
#include "gamePlatform/display/gfx/GameContainer.h"
#include "gamePrototype/ProjectRoot.h"
#include "gamePrototype/display/FontManager.h"
#include "gamePrototype/display/ModuleDisplay.h"
#include "gamePrototype/display/ModuleResources.h"
#include "gamePrototype/display/ModuleSounds.h"
#include "gamePrototype/modules/background/view/BackgroundMediator.h"
#include "gamePrototype/modules/level/view/LevelMediator.h"
#include "gamePrototype/modules/level_gui/view/LevelGuiMediator.h"

namespace vavar {
namespace {

using match3::Modules;
using match3::ProjectRoot;

// Held by hand: a static Ref would let go of the level frame only after the display has gone.
StartupManager* instance = nullptr;

Ref<match3::ModuleDisplay> displayIn(GameContainer& frame) {
    auto display = make<match3::ModuleDisplay>(frame);
    display->mapView<match3::BackgroundMediator>(Modules::BACKGROUND);
    display->mapView<match3::LevelGuiMediator>(Modules::LEVEL_GUI);
    display->mapView<match3::LevelMediator>(Modules::LEVEL);
    return display;
}

} // namespace

StartupManager& StartupManager::inst() {
    if (!instance) {
        const auto manager = make<StartupManager>();
        // The local reference lets go at the end of this block, so this extra count keeps the
        // manager alive until `reset` releases it.
        manager->retain();
        instance = manager;
    }
    return *instance;
}

void StartupManager::reset() {
    // The module goes before the frame, because it draws into it.
    ProjectRoot::reset();
    GameContainer::disposeCurrent();
    if (instance) {
        std::exchange(instance, nullptr)->release();
    }
}

void StartupManager::Init(std::string cacheBreaker) {
    // Stored before `restore`, which hands it to the module's resources.
    _cacheBreaker = std::move(cacheBreaker);
    const match3::FontManager fonts;
    restore();
    dispatchEventWith(Event::COMPLETE);
}

void StartupManager::canStartLevel(Callback<> callback) {
    if (ProjectRoot::inst().isLoaded()) {
        _pending = nullptr;
        callback();
        return;
    }
    // Replaces a callback that is still waiting, which is then never called.
    _pending = std::move(callback);
    restore();
}

void StartupManager::unload() {
    ProjectRoot::inst().unLoad();
}

void StartupManager::restore() {
    ProjectRoot& root = ProjectRoot::inst();
    // Every play clears the facade's listeners, this one among them.
    root.addEventListener(Event::COMPLETE, {this, &StartupManager::onModuleLoaded});
    if (root.module(Modules::MAIN)) {
        return;
    }
    // Has to be set before the settings below are built, as `displayIn` is given the frame through
    // it.
    _frame = &GameContainer::current();
    root.init({.resources = make<match3::ModuleResources>(LoaderManager::remoteAssetFolder(), _cacheBreaker),
               .display = displayIn(*_frame),
               .sounds = make<match3::ModuleSounds>()},
              Modules::MAIN);
}

void StartupManager::onModuleLoaded() {
    // The callback is taken out before it runs, so it is called once, and a new one that it
    // registers through `canStartLevel` is not wiped afterwards.
    std::exchange(_pending, nullptr)();
}

} // namespace vavar
