/*
 * Ties this game's classes to the keys and element types under which the platform code looks them
 * up: dialogs, controls, map elements and the level's scene. The functions keep no state of their
 * own, and what they register lives in the platform's classes.
 */
#include "game/GameBindings.h"

#include "game/dialogs/BragDialog.h"
#include "game/dialogs/BuyBubblesDialog.h"
#include "game/map/MapLevelButton.h"
#include "gamePlatform/display/Application.h"
#include "gamePlatform/display/gfx/GameContainer.h"
#include "gamePlatform/display/gui/controls/BoosterButton.h"
#include "gamePlatform/display/gui/controls/BoosterButtonAnimation.h"
#include "gamePlatform/display/map/Map.h"
#include "gamePlatform/display/map/elements/MapCloud.h"
#include "gamePlatform/display/ui/managers/UIManager.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePrototype/adapter/GameScene.h"

namespace vavar {

void bindGameDialogs() {
    // The moves offer
    CustomizationController::registerDialog<game::BuyBubblesDialog>(DialogBindings::BUY_MORE_TURNS_DIALOG);

    // The brag
    CustomizationController::registerDialog<game::BragDialog>(DialogBindings::BRAG_DIALOG);
}

void registerGameUIConstructors() {
    // The four booster buttons differ only by key and share one class.
    for (const std::string_view key : {"F_btn_booster11", "F_btn_booster12", "F_btn_booster13", "F_btn_booster14"}) {
        UIManager::inst().registerConstructor<BoosterButton>(key);
    }
    UIManager::inst().registerConstructor<BoosterButtonAnimation>("perkAnimation");
}

void registerMapElements() {
    Map::registerElementClass<garden::MapLevelButton>(MapElementType::LEVEL);
    Map::registerElementClass<MapCloud>(MapElementType::LIMITER);
}

void installLevelScreen() {
    // The layer is fetched during this call, so the application root must have built its layers by
    // then.
    GameContainer::setContainer(Application::COMPONENT_LAYER());
    IGamePrototype::implementations.bind<GameScene>(IGamePrototype::GAME_SCENE);
}

} // namespace vavar
