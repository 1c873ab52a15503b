#pragma once

#include "runtime/base/Value.h"
#include "runtime/text/Alignment.h"

#include <optional>

namespace vavar {

/// Where an element sits on one axis of its parent. From an edge the offset points inwards.
template <class Side>
struct UIAlignValue {
    Side value{};
    int offset = 0;

    bool operator==(const UIAlignValue&) const = default;
};

using UIHorisontalAlignValue = UIAlignValue<HAlign>;
using UIVerticalAlignValue = UIAlignValue<VAlign>;

/// An "align" value: L, C or R, a comma, and T, M or B, each with an optional offset ("C,T-40").
struct UIAlignData {
    std::optional<UIHorisontalAlignValue> horizontal;
    std::optional<UIVerticalAlignValue> vertical;

    /// Also takes the form {"horizontal": "C", "vertical": "T-40"}.
    [[nodiscard]] static UIAlignData read(const Value& source);

    bool operator==(const UIAlignData&) const = default;
};

} // namespace vavar
