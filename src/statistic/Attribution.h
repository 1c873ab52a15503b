#pragma once

#include "runtime/base/Value.h"

namespace vavar {

/// What led the user to the game, as the query of the hosting page tells it.
struct Attribution {
    /// For a phone, whose page address is empty, the source is "Empty".
    [[nodiscard]] static Attribution ofPage(std::string_view pageAddress);

    std::string uniqueTag;
    /// An advertisement's own tag.
    std::string shortTag;
    /// The key of the run's short tag that serves if there is no other; empty if the source has none.
    std::string shortTagKey;
    /// The source's "st1", "st2", "st3" and "tu".
    Value data = Value::object();
};

} // namespace vavar
