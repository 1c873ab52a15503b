#pragma once

#include "runtime/base/Value.h"

namespace vavar::match3 {

/// What a match made by a swap adds to the counters next to it, by its size.
struct CountersVO {
    static void parse(const Value& section);

    int remove_3 = 0;
    int remove_4 = 0;
    int remove_5 = 0;
    int remove_corner = 0;
    int remove_3_move = 0;
};

/// This thread's table.
[[nodiscard]] const CountersVO& counters();

} // namespace vavar::match3
