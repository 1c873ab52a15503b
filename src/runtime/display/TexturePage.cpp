#include "runtime/display/TexturePage.h"

#include "runtime/base/Log.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/display/GraphicsDevice.h"

#include <deque>

namespace vavar {
namespace {

thread_local std::size_t bytesInPages = 0;

// Making a texture costs a software driver more than filling it. Pages that take turns, such as
// the squares of a picture larger than the screen, thus pass their device textures on.
constexpr std::size_t MAX_SPARES = 2;
thread_local std::deque<std::unique_ptr<DeviceTexture>> spareTextures;

std::unique_ptr<DeviceTexture> spareOf(int width, int height) {
    const auto found =
        std::ranges::find_if(spareTextures, [&](const auto& spare) { return spare->fits(width, height); });
    if (found == spareTextures.end()) {
        return nullptr;
    }
    auto spare = std::move(*found);
    spareTextures.erase(found);
    return spare;
}

void keepSpare(std::unique_ptr<DeviceTexture> texture) {
    if (texture) {
        spareTextures.push_front(std::move(texture));
        if (spareTextures.size() > MAX_SPARES) {
            spareTextures.pop_back();
        }
    }
}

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
    if (_released) {
        decodeNow();
    }
    // The file no longer tells what the pixels are.
    _encoded.clear();
    _opaque = _opaque && pixels.isOpaque();
    if (_stored) {
        _stored->upload(pixels, x, y);
    }
    // Rows that are still to be stored must not bring the old pixels back.
    if (!_stored || !_waiting.empty()) {
        if (_waiting.empty()) {
            _waiting = Bitmap(_width, _height);
        }
        _waiting.copy(pixels, x, y);
    }
}

DeviceTexture& TexturePage::on(GraphicsDevice& device, bool withMipmaps) {
    if (_released) {
        decodeNow();
    }
    if (_stored && _waiting.empty()) {
        return *_stored;
    }
    if (!_stored && !_waiting.empty()) {
        _stored = spareOf(_width, _height);
        _rowsStored = 0;
    }
    if (!_stored) {
        _stored = withMipmaps && !_waiting.empty() ? device.createMipmappedTexture(_width, _height, _waiting)
                                                   : device.createTexture(_width, _height, _waiting);
    } else {
        _stored->uploadRows(_waiting, _rowsStored, _height - _rowsStored);
        if (withMipmaps) {
            _stored->makeMipmapsFrom(_waiting);
        }
    }
    _waiting = {};
    _wanted = false;
    return *_stored;
}

void TexturePage::release() {
    if (_encoded.empty() || _released) {
        return;
    }
    keepSpare(std::move(_stored));
    _waiting = {};
    _rowsStored = 0;
    _released = true;
    _wanted = false;
}

void TexturePage::restore(Bitmap pixels) {
    if (!_released || pixels.width() != _width || pixels.height() != _height) {
        return;
    }
    _released = false;
    _waiting = std::move(pixels);
}

void TexturePage::prepare() {
    if (isStored() || _wanted) {
        return;
    }
    if (DisplayEngine* engine = DisplayEngine::current()) {
        _wanted = true;
        engine->prepare(*this);
    }
}

std::size_t TexturePage::store(GraphicsDevice& device, std::size_t budget) {
    if (_released || isStored()) {
        return 0;
    }
    if (!_stored) {
        if (_waiting.empty()) {
            _stored = device.createTexture(_width, _height, {});
        } else if (!(_stored = spareOf(_width, _height))) {
            _stored = device.createUnfilledTexture(_width, _height);
        }
        // A device that draws nothing keeps no copy.
        if (!_stored) {
            return 0;
        }
        _rowsStored = 0;
        if (_waiting.empty()) {
            return bytes();
        }
    }
    const std::size_t rowBytes = sizeof(Pixel) * _width;
    const int rows = std::clamp(static_cast<int>((budget + rowBytes - 1) / rowBytes), 1, _height - _rowsStored);
    storeRows(rows);
    return rows * rowBytes;
}

void TexturePage::storeRows(int count) {
    _stored->uploadRows(_waiting, _rowsStored, count);
    _rowsStored += count;
    if (_rowsStored == _height) {
        // A page that may be drawn small has its mipmaps made while its pixels are at hand.
        if (_mipmaps) {
            _stored->makeMipmapsFrom(_waiting);
        }
        _waiting = {};
        _wanted = false;
    }
}

// The last resort, for a page that is drawn before it could be prepared.
void TexturePage::decodeNow() {
    Result<Bitmap> pixels = Bitmap::decode(_encoded);
    if (!pixels || pixels->width() != _width || pixels->height() != _height) {
        logWarning("A texture could not decode its pixels again");
        pixels = Bitmap(_width, _height);
    }
    restore(std::move(*pixels));
}

} // namespace vavar
