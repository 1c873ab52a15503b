/*
 * Carries a booster's ident under a type string that tells listeners what happened. `BUBBLES_ZERO`
 * has the same text as the constant of that name in `GameLogicEvent`, so the type string alone
 * does not tell the two classes apart.
 */
#pragma once

#include "runtime/base/Event.h"

namespace vavar::match3 {

/// What the player did with a booster, dispatched on the facade.
class GameSceneEvent final : public Event {
public:
    static constexpr std::string_view BUY_BOOSTER = "gamePrototypeBuyBooster";
    static constexpr std::string_view USE_BOOSTER = "gamePrototypeUseBooster";
    static constexpr std::string_view SELECT_BOOSTER = "gamePrototypeSelectBooster";
    static constexpr std::string_view DESELECT_BOOSTER = "gamePrototypeDeselectBooster";

    // The platform's other games send these; this one does not.
    static constexpr std::string_view BUBBLES_ZERO = "gamePrototypeBubblesZero";
    static constexpr std::string_view CREATING_COMPLETE = "gamePrototypeCreatingComplete";
    static constexpr std::string_view PROPOSE_BOOSTER = "gamePrototypeBoosterPropose";
    static constexpr std::string_view BUBBLES_TIGHT = "gamePrototypeBubblesTight";
    static constexpr std::string_view PRESENT_TAKE = "gamePrototypePresentTake";
    static constexpr std::string_view COIN_TAKE = "gamePrototypeCoinTake";
    // Differs from `GameLogicEvent::END_GAME`, which is "endGame"; a listener for one does not
    // hear the other.
    static constexpr std::string_view END_GAME = "gamePrototypeEndGame";
    static constexpr std::string_view END_GAME_SOON = "gamePrototypeEndGameSoon";
    // The text of this type and of the next does not follow the constant's name, so use the
    // constants and do not build the string from the name.
    static constexpr std::string_view GAME_OVER_BUBBLE_TIMEOUT = "gamePrototypeGameOverMonster";
    static constexpr std::string_view GAME_OVER_BUBBLE_FRAG = "gamePrototypeSpiderMonster";
    static constexpr std::string_view GAME_READY = "gamePrototypeGameReady";
    static constexpr std::string_view GAME_LOADED = "gamePrototypeGameLoaded";
    static constexpr std::string_view FIRE = "gamePrototypeFire";
    static constexpr std::string_view CHANGE_BALLS = "gamePrototypeChangeBalls";
    static constexpr std::string_view GET_STAR = "gamePrototypeGetStar";
    static constexpr std::string_view CREATE_FLY = "gamePrototypeCreateFly";
    // The one type here without the "gamePrototype" prefix.
    static constexpr std::string_view PERK_USAGE = "gamePerkUsage";

    // The payload is copied into a string, so the event does not depend on the caller's buffer,
    // whereas `GameLogicEvent` only refers to its game.
    GameSceneEvent(std::string_view type, std::string_view payload, bool bubbles = false)
        : Event(type, bubbles), object(payload) {}

    /// The booster's ident; empty for none.
    std::string object;
};

} // namespace vavar::match3
