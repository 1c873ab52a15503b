/*
 * Looks the record up on each call instead of keeping a pointer.
 */
#include "gamePlatform/controllers/gfx/LevelPlay.h"

#include "gamePlatform/data/user/UserData.h"

namespace vavar {

UserLevelData* LevelPlay::record() const {
    return player().levels()->getLevelByIdent(ident());
}

} // namespace vavar
