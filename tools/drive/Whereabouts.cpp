/*
 * Reads the game's display tree and managers to tell what the player faces and whether the board
 * takes a move. whereabouts() tries the candidates in a fixed order and returns the first that
 * applies, so a dialog hides the screen behind it.
 */
#include "drive/Whereabouts.h"

#include "gamePlatform/display/Application.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/managers/ComponentRegistry.h"
#include "gamePrototype/ProjectRoot.h"
#include "gamePrototype/modules/level/view/LevelMediator.h"
#include "gamePrototype/modules/main/model/Session.h"

namespace vavar::drive {
namespace {

std::string topDialog() {
    std::string key;
    if (const DisplayObjectContainer* layer = DialogManager::defaultContainer()) {
        for (const Ref<DisplayObject>& child : layer->children()) {
            if (child->visible() && !child->name().empty()) {
                // The loop goes on after a hit, so the last visible child with a name wins: later
                // children lie above earlier ones.
                key = child->name();
            }
        }
    }
    return key;
}

} // namespace

std::string whereabouts(Simulator& phone) {
    if (phone.stage().getChildByName(SANDBOX_SHEET)) {
        return std::string(SANDBOX_SHEET);
    }
    const ComponentManager* screens = Application::current() ? Application::components() : nullptr;
    if (!screens) {
        return {};
    }
    if (screens->isPreloading()) {
        return std::string(PRELOADER);
    }
    if (std::string key = topDialog(); !key.empty()) {
        return key;
    }
    const std::string screen = screens->last() ? screens->last()->name() : "";
    // The map's interface counts as the map, so callers compare with one name.
    return screen == ComponentRegistry::MAP_INTERFACE ? std::string(ComponentRegistry::MAP) : screen;
}

bool isPlayersTurn() {
    const match3::LevelMediator* mediator = match3::LevelMediator::current();
    if (!mediator || !mediator->view().stage()) {
        return false;
    }
    const match3::ProjectRoot& root = match3::ProjectRoot::inst();
    // Without a board the session is not looked at.
    return root.board() && !root.session()->isFinish && root.session()->enabled;
}

} // namespace vavar::drive
