/*
 * Treats a bar as a nine-part image whose grid spans the whole texture across the bar, which
 * leaves no borders on that axis.
 */
#include "runtime/display/Scale3Image.h"

namespace vavar {
namespace {

Rectangle gridOf(const Texture* texture, double first, double middle, Scale3Image::Direction direction) {
    const Size size = texture ? texture->size() : Size{};
    return direction == Scale3Image::Direction::horizontal ? Rectangle{first, 0, middle, size.height}
                                                           : Rectangle{0, first, size.width, middle};
}

} // namespace

Scale3Image::Scale3Image(Texture* texture, double firstLength, double middleLength, Direction direction)
    : Scale9Image(texture, gridOf(texture, firstLength, middleLength, direction)), _direction(direction) {}

// A texture 20 high in a bar 40 high gives 2, so an end 10 wide is shown 20 wide.
double Scale3Image::borderScale() const {
    const Rectangle box = localBounds();
    return _direction == Direction::horizontal ? box.height / texture()->height() : box.width / texture()->width();
}

} // namespace vavar
