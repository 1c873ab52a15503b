#pragma once

#include "runtime/display/Image.h"

namespace vavar::match3 {

/// An image with one more number for a tween to move. Made invisible, it marks where a flight starts.
class ImageWithTween final : public Image {
public:
    using Image::Image;

    double tweenProgress = 0;
};

} // namespace vavar::match3
