/*
 * Keeps the session's regime, the booster buttons and the board in step. The facade hears which
 * booster is put down or picked up, then the board and the level frame get fresh data.
 */
#include "gamePrototype/modules/main/logic/RegimeCommands.h"

#include "gamePrototype/GameSceneEvent.h"

namespace vavar::match3::logic {

void RegimeCommand::toggle(Regime requested) {
    // Must come before the regime changes, since the old booster's ident is derived from it.
    announce(GameSceneEvent::DESELECT_BOOSTER, Boosters::GetIDFromRegtime(session.regime));
    if (session.regime == requested) {
        session.regime = Regime::NONE;
    } else {
        session.regime = requested;
        announce(GameSceneEvent::SELECT_BOOSTER, Boosters::GetIDFromRegtime(requested));
        controller.playSound(Boosters::selectSound(requested));
    }
    updateBoard();
    update(Modules::LEVEL_GUI);
}

void RegimeCommand::announce(std::string_view eventType, std::string_view boosterIdent) {
    controller.dispatchEvent(GameSceneEvent(eventType, boosterIdent));
}

void RegimeCommand::updateBoard() {
    action(ModularData::update(Modules::LEVEL).setModuleData(RegimeUpdate{}));
}

void BoosterCancel::execute() {
    session.regime = Regime::NONE;
    // Deselects the whole list, not just the current regime's booster, so the buttons end up clear
    // even when the regime is still UNSET.
    for (const std::string_view ident : Boosters::boostersList) {
        announce(GameSceneEvent::DESELECT_BOOSTER, ident);
    }
    update(Modules::LEVEL_GUI);
    updateBoard();
}

} // namespace vavar::match3::logic
