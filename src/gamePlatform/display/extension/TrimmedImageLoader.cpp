#include "gamePlatform/display/extension/TrimmedImageLoader.h"

#include "runtime/display/Bitmap.h"

namespace vavar {
namespace {

constexpr double FRAME_SHARE = 0.05;

} // namespace

TrimmedImageLoader::TrimmedImageLoader(double radius) : _radius(radius) {
    setTouchGroup(true);
}

void TrimmedImageLoader::_prepareBitmapData(Bitmap& picture) const {
    const Rectangle whole{0, 0, static_cast<double>(picture.width()), static_cast<double>(picture.height())};
    const Rectangle photo =
        whole.inflated(-std::trunc(whole.width * FRAME_SHARE), -std::trunc(whole.height * FRAME_SHARE));
    const double radius = _radius * (width() > 0 ? whole.width / width() : picture.scale());

    picture.eraseBetween({whole}, {photo, radius});
    picture.paintBetween({whole, std::max(radius - 1, 0.0)}, {photo, std::max(radius - 2, 0.0)}, Pixel::of(WHITE));
}

} // namespace vavar
