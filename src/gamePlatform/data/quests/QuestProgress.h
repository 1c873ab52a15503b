#pragma once

#include "runtime/base/Value.h"

namespace vavar {

/// One report to the quest service: what the player did, and how much of it.
struct QuestProgress {
    static constexpr int MODE_INCREMENT = 1;
    static constexpr int MODE_SET = 2;
    static constexpr int MODE_MAX = 3;

    /// One of the `QuestType` numbers.
    int itemType = 0;
    /// What the type is narrowed to, such as a booster; 0 for plain counters.
    int itemId = 0;
    int count = 0;
    /// How the count combines with the progress so far; 0 for a type that is not registered.
    int mode = 0;
    int area = 0;

    /// Combines a further count into this one by the mode.
    void push(int more);
    [[nodiscard]] Value toJSON() const;
};

} // namespace vavar
