#include "runtime/display/TexturePage.h"

#include "runtime/display/GraphicsDevice.h"

namespace vavar {
namespace {

thread_local std::size_t bytesInPages = 0;

} // namespace

TexturePage::TexturePage(Bitmap pixels, bool mipmaps) : TexturePage(pixels.width(), pixels.height(), mipmaps) {
    _opaque = pixels.isOpaque();
    _waiting = std::move(pixels);
}

TexturePage::TexturePage(int width, int height, bool mipmaps) : _width(width), _height(height), _mipmaps(mipmaps) {
    if (width <= 0 || height <= 0) {
        throw Error("A texture must have at least one pixel");
    }
    bytesInPages += bytes();
}

TexturePage::~TexturePage() {
    bytesInPages -= bytes();
}

std::size_t TexturePage::totalBytes() {
    return bytesInPages;
}

std::size_t TexturePage::bytes() const {
    return sizeof(Pixel) * _width * _height;
}

void TexturePage::upload(const Bitmap& pixels, int x, int y) {
    if (pixels.empty()) {
        return;
    }
    if (x < 0 || y < 0 || x + pixels.width() > _width || y + pixels.height() > _height) {
        throw Error("The pixels do not fit the texture");
    }
    _opaque = _opaque && pixels.isOpaque();
    if (_stored) {
        _stored->upload(pixels, x, y);
        return;
    }
    if (_waiting.empty()) {
        _waiting = Bitmap(_width, _height);
    }
    _waiting.copy(pixels, x, y);
}

DeviceTexture& TexturePage::on(GraphicsDevice& device) {
    if (!_stored) {
        _stored = device.createTexture(_width, _height, _waiting);
        _waiting = {};
    }
    return *_stored;
}

} // namespace vavar
