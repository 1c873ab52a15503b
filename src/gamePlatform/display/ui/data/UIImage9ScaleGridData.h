#pragma once

#include "runtime/base/Geometry.h"
#include "runtime/base/Value.h"

namespace vavar {

/// A rectangle as a description writes it: [x, y, width, height].
struct UIImage9ScaleGridData : Rectangle {
    /// What stands in for anything else.
    static constexpr Rectangle DEFAULT{100, 100, 100, 100};

    explicit UIImage9ScaleGridData(const Value& source) : Rectangle(DEFAULT) {
        if (const ValueArray& numbers = source.items(); numbers.size() >= 4) {
            x = numbers[0].toNumber();
            y = numbers[1].toNumber();
            width = numbers[2].toNumber();
            height = numbers[3].toNumber();
        }
    }
};

} // namespace vavar
