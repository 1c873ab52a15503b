#pragma once

#include "gamePlatform/display/ui/data/UIViewData.h"

#include <numbers>

namespace vavar {

/// How an element places its children. With `none` they stay where code puts them.
enum class UILayoutArrangeValue { none, vertical, horizontal, rows, columns, anchor };

/// The settings of an element that may hold others.
class UIComponentData : public UIViewData {
public:
    explicit UIComponentData(Value description);

    /// The descriptions of the children, back to front.
    [[nodiscard]] const ValueArray& children() const { return content.input().items(); }

    [[nodiscard]] double rotationInRadians() const { return rotation * std::numbers::pi / 180; }

    bool clipContent;
    UILayoutArrangeValue arrange;
    /// In degrees.
    double rotation;
};

} // namespace vavar
