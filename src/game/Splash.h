#pragma once

#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"

namespace vavar {

/// The start picture for the window's shape, with the logo in its corner.
class Splash final : public Sprite {
public:
    Splash();

private:
    void onAddedToStage();
    void layOut();

    Ref<Image> _portrait;
    Ref<Image> _landscape;
    Ref<Image> _logo;
};

} // namespace vavar
