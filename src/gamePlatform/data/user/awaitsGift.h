#pragma once

namespace vavar {

class UserData;

/// Whether the player has yet to send this friend a gift.
[[nodiscard]] bool awaitsGift(const UserData& user);

} // namespace vavar
