/*
 * Passes the friend's id to isNonGifted on the installed world's god(), so a world must be
 * installed first.
 */
#include "gamePlatform/data/user/awaitsGift.h"

#include "gamePlatform/data/WorldData.h"
#include "gamePlatform/data/user/UserData.h"

namespace vavar {

bool awaitsGift(const UserData& user) {
    return WorldData::installed()->god()->isNonGifted(user.id());
}

} // namespace vavar
