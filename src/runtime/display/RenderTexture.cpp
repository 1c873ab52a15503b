/*
 * Draws into a texture's page through a painter made for each call. `painterOn` begins that
 * painter on the page, and either `end` or `readTarget` sends out what it has batched.
 */
#include "runtime/display/RenderTexture.h"

#include "runtime/display/DisplayEngine.h"
#include "runtime/display/Painter.h"

namespace vavar {
namespace {

// Part of a pixel counts as a whole one: 10.2 units at scale 2 give 20.4, so 21 pixels. An empty
// size still gets one pixel, as a page cannot have none.
int pixelsFor(double units, double scale) {
    return static_cast<int>(std::clamp<double>(std::ceil(units * scale), 1, Bitmap::MAX_SIDE));
}

Painter painterOn(TexturePage& page, std::optional<Pixel> clearColor = {}) {
    DisplayEngine* engine = DisplayEngine::current();
    if (!engine) {
        throw Error("Drawing into a texture needs a display engine");
    }
    Painter painter = engine->makePainter();
    painter.begin(&page, page.width(), page.height(), clearColor);
    return painter;
}

} // namespace

RenderTexture::RenderTexture(Size size, double scale)
    : Texture(make<TexturePage>(pixelsFor(size.width, scale), pixelsFor(size.height, scale), true), scale) {}

void RenderTexture::draw(DisplayObject& object, const Matrix& matrix) {
    Painter painter = painterOn(page());
    // The caller's matrix works in units, so the scaling to pixels has to come after it.
    painter.transform(matrix.then(Matrix::scaling(scale(), scale())));
    painter.draw(object);
    painter.end();
}

void RenderTexture::clear() {
    painterOn(page(), Pixel{}).end();
}

Bitmap RenderTexture::toBitmap() const {
    Bitmap bitmap = painterOn(page()).readTarget();
    bitmap.setScale(scale());
    return bitmap;
}

} // namespace vavar
