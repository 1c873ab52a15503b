#pragma once

#include <string_view>

namespace vavar {

/// Lets the player choose among the most relevant friends, and asks those for a gift of that type.
void askFriendsFor(std::string_view giftType);

/// True on a phone that has not been connected yet, where nothing social can be done.
[[nodiscard]] bool mustConnectFirst();

} // namespace vavar
