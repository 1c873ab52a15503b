#pragma once

#include <string>

namespace vavar {

class UserData;

/// The first name, cut short where it would have to shrink beyond reading. The local player has no
/// name before connecting, and is "You". Show it as plain text.
[[nodiscard]] std::string shownName(const UserData& user);

} // namespace vavar
