/*
 * Draws a texture at the object's own origin; the constructor goes through `setTexture` too, so
 * null is refused in one place.
 */
#include "runtime/display/Image.h"

#include "runtime/display/Painter.h"

namespace vavar {

Image::Image(Texture* texture) {
    setTexture(texture);
}

void Image::setTexture(Texture* texture) {
    if (!texture) {
        throw Error("Texture cannot be null");
    }
    _texture = texture;
}

void Image::render(Painter& painter) {
    painter.drawTexture(*_texture, {}, _paint);
}

} // namespace vavar
