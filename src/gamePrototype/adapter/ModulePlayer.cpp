/*
 * Answers the module's questions about boosters and attempts straight from the platform's player
 * records, keeping no copy, so each call reads the current stock.
 */
#include "gamePrototype/adapter/ModulePlayer.h"

#include "gamePlatform/controllers/Controllers.h"

namespace vavar {

match3::IModulePlayer::Booster ModulePlayer::booster(std::string_view ident) {
    const UserBoosterData& stock = *_system.player()->boosters()->getBoosterByIdent(ident);
    // Without a prototype the limit is zero, so `calcBoosterPropose` finds no room for one more
    // and passes the booster over.
    const int maxCount = stock.proto() ? stock.proto()->maxCount() : 0;
    return {.num = stock.num(), .maxCount = static_cast<double>(maxCount), .isLocked = stock.isLocked()};
}

// Does not save; callers follow it with `saveUser`.
void ModulePlayer::setBoosterCount(std::string_view ident, int num) {
    _system.player()->boosters()->getBoosterByIdent(ident)->setNum(num);
}

void ModulePlayer::saveUser() {
    _system.gameController()->userController()->saveUser();
}

std::optional<int> ModulePlayer::attempts(std::string_view levelIdent) {
    const UserLevelData* level = _system.player()->levels()->getLevelByIdent(levelIdent);
    return level ? std::optional(level->attempts()) : std::nullopt;
}

} // namespace vavar
