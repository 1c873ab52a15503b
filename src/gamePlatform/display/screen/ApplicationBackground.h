#pragma once

#include "gamePlatform/display/screen/ScreenCover.h"

namespace vavar {

/// The pattern that lies under all layers.
class ApplicationBackground final : public ScreenCover {
public:
    ApplicationBackground();
};

} // namespace vavar
