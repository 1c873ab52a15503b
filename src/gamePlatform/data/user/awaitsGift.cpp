#include "gamePlatform/data/user/awaitsGift.h"

#include "gamePlatform/data/WorldData.h"
#include "gamePlatform/data/user/UserData.h"

#include <algorithm>

namespace vavar {

bool awaitsGift(const UserData& user) {
    return std::ranges::count(WorldData::installed()->god()->nonGiftedFriendsIDs(), user.id()) > 0;
}

} // namespace vavar
