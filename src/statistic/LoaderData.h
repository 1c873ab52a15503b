#pragma once

#include "runtime/base/Clock.h"
#include "runtime/base/Value.h"

#include <functional>
#include <limits>

namespace vavar {

/// For the level or the value of an event that has none.
inline constexpr double NO_VALUE = std::numeric_limits<double>::quiet_NaN();

/// Who has started the game, and what led them to it.
struct LoaderData {
    std::string uid;
    /// When; 0 for now.
    Milliseconds ts = 0;
    std::string shortTag;
    /// The user's "birthday", "age_range", "gender" and "locale".
    Value socialResponse;
    /// The address of the web page that hosts the game. A phone has none.
    std::string pageAddress;
};

using DebugOutput = std::function<void(const std::string&)>;

} // namespace vavar
