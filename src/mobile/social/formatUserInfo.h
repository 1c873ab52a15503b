#pragma once

#include "runtime/base/Value.h"

namespace vavar {

/// Turns the social network's user object into the profile that a `UserData` reads. The picture is
/// the one at the address, if one is given, and otherwise the user object's own.
[[nodiscard]] Value formatUserInfo(const Value& user, const std::string& pictureAddress = {});

} // namespace vavar
