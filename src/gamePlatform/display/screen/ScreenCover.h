#pragma once

#include "gamePlatform/display/ui/view/UIScreenSizeContainer.h"

namespace vavar {

/// A screen-sized container with one picture that reaches well beyond it on every side.
class ScreenCover : public UIScreenSizeContainer {
public:
    static constexpr Rectangle COVERED_AREA{-1024, -1024, 4048, 4048};

protected:
    ScreenCover(bool alignToDeviceScreen, DisplayObject* picture);

    [[nodiscard]] DisplayObject& picture() const { return *_picture; }

    void init() override;
    void align() override;

private:
    Ref<DisplayObject> _picture;
};

} // namespace vavar
