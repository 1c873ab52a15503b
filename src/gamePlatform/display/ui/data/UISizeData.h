#pragma once

#include "runtime/base/Value.h"

#include <optional>

namespace vavar {

/// A width or a height as a description writes it: 120, "50%", "100%-20" or "auto".
struct UISizeData {
    double value = 0;
    double offset = 0;
    bool isRelative = false;
    bool isAuto = false;

    /// Nothing for a value that counts as false, such as the number 0.
    [[nodiscard]] static std::optional<UISizeData> read(const Value& source);

    /// The size in units, where 100% is `base`.
    [[nodiscard]] double resolve(double base) const;
};

} // namespace vavar
