#pragma once

#include "common/console/Console.h"

namespace vavar {

/// Hands out the one console that the game shares.
class ConsoleManagerTMP {
public:
    /// Made, and shown, when it is first asked for.
    [[nodiscard]] static Console& console();
};

} // namespace vavar
