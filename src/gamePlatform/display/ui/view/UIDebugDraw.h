#pragma once

#include "runtime/controls/Control.h"

namespace vavar {

/// Outlines the box of the element that it lies in. It takes no touches and no part in the layout.
class UIDebugDraw final : public Control {
public:
    UIDebugDraw();

    void render(Painter& painter) override;
};

} // namespace vavar
