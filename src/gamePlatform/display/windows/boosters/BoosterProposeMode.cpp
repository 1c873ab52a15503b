/*
 * Picks an offer from the attempt number alone and builds its analytics name, keeping no state
 * between calls.
 */
#include "gamePlatform/display/windows/boosters/BoosterProposeMode.h"

#include "gamePlatform/controllers/SystemController.h"

namespace vavar {

std::string_view BoosterProposeMode::getMode(int attempt) {
    constexpr std::array OFFERS{EXTENDED_PACK, LIFE, BUBBLES};
    constexpr int EARLY_ATTEMPTS = 6;

    const bool isEarly = attempt <= EARLY_ATTEMPTS;
    // Attempts 2, 4 and 6 give the three offers in order. Counting then restarts, so 9, 12 and 15
    // give them again and 18 returns to the first.
    const int count = isEarly ? attempt : attempt - EARLY_ATTEMPTS;
    const int period = isEarly ? 2 : 3;
    // Zero would pass the remainder test and yield index -1, so it is caught here.
    if (count <= 0 || count % period != 0) {
        return HIGHLIGHT;
    }
    return OFFERS[static_cast<std::size_t>(count / period - 1) % OFFERS.size()];
}

std::string BoosterProposeMode::getStatisticId(std::string_view boosterIdent, std::string_view mode) {
    const auto* booster = SystemController::current()->worldData()->boosterPrototypes()->getProtoByIdent(boosterIdent);
    const std::string name = booster ? booster->statisticName() : std::string(boosterIdent);
    if (mode == BUBBLES) {
        return name + "Bubbles";
    }
    return mode == LIFE ? name + "Life" : name;
}

} // namespace vavar
