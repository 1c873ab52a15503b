/*
 * Rounds a decoded picture's corners and paints a white frame over the outer twentieth at each
 * side.
 */
#include "gamePlatform/display/extension/TrimmedImageLoader.h"

#include "runtime/display/Bitmap.h"

namespace vavar {
namespace {

constexpr double FRAME_SHARE = 0.05;

} // namespace

TrimmedImageLoader::TrimmedImageLoader(double radius) : _radius(radius) {
    setTouchGroup(true);
}

std::function<void(Bitmap&)> TrimmedImageLoader::_prepareBitmapData() const {
    // The size shown is taken now: the picture is trimmed on another thread.
    return [radius = _radius, shownWidth = width()](Bitmap& picture) {
        const Rectangle whole{0, 0, static_cast<double>(picture.width()), static_cast<double>(picture.height())};
        const Rectangle photo =
            whole.inflated(-std::trunc(whole.width * FRAME_SHARE), -std::trunc(whole.height * FRAME_SHARE));
        // Turns the radius into picture pixels: 8 on a picture 200 pixels wide and shown 50 wide
        // becomes 32. Without a width to show it at, the picture's own scale is used.
        const double pixels = radius * (shownWidth > 0 ? whole.width / shownWidth : picture.scale());

        picture.eraseBetween({whole}, {photo, pixels});
        picture.paintBetween({whole, std::max(pixels - 1, 0.0)}, {photo, std::max(pixels - 2, 0.0)}, Pixel::of(WHITE));
    };
}

} // namespace vavar
