/*
 * Resolves the weak link from a record to its player: without one the world is null, while owner()
 * throws instead.
 */
#include "gamePlatform/data/user/IUserDataAsset.h"

#include "gamePlatform/data/user/UserData.h"
#include "runtime/base/Errors.h"

namespace vavar {

WorldData* IUserDataAsset::ownersWorld() const {
    return user() ? user()->worldData() : nullptr;
}

UserData& IUserDataAsset::owner() const {
    if (!user()) {
        throw Error("The record belongs to no player");
    }
    return *user();
}

} // namespace vavar
