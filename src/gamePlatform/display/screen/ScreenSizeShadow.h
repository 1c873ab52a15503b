#pragma once

#include "gamePlatform/display/screen/ScreenCover.h"

namespace vavar {

/// The dark shade under a dialog. It takes the touches meant for what lies below, and steps back
/// while the preloader, which has a shade of its own, is showing.
class ScreenSizeShadow final : public ScreenCover {
public:
    ScreenSizeShadow();

    void render(Painter& painter) override;

private:
    void init() override;
};

} // namespace vavar
