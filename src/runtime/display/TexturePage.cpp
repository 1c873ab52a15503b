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

/// A page holds fewer pixels as long as each that it holds still covers at most about one of the
/// screen's: it then looks as sharp as with all of them.
constexpr double MOST_MAGNIFIED = 1.1;
constexpr int MOST_DIVISOR = 4;

} // namespace

TexturePage::TexturePage(Bitmap pixels, bool mipmaps) : TexturePage(pixels.width(), pixels.height(), mipmaps) {
    _pixelsPerUnit = pixels.scale();
    _opaque = pixels.isOpaque();
    _waiting = std::move(pixels);
}

TexturePage::TexturePage(Bitmap pixels, int divisor, double scale, std::string bytes, bool mipmaps)
    : TexturePage(pixels.width() * divisor, pixels.height() * divisor, mipmaps) {
    _pixelsPerUnit = scale;
    _opaque = pixels.isOpaque();
    _encoded = std::move(bytes);
    setDivisor(divisor);
    _waiting = std::move(pixels);
}

TexturePage::TexturePage(int width, int height, bool mipmaps)
    : _width(width), _height(height), _pixelsPerUnit(1), _mipmaps(mipmaps) {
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
    return sizeof(Pixel) * storedWidth() * storedHeight();
}

int TexturePage::wantedDivisor() const {
    const DisplayEngine* engine = DisplayEngine::current();
    if (_encoded.empty() || !engine || !(_unitsPerPixel > 0)) {
        return 1;
    }
    // The screen's pixels over one of the page's.
    return divisorFor(_width, _height, engine->stage().contentScaleFactor() * _unitsPerPixel);
}

int TexturePage::divisorFor(int width, int height, double magnification) {
    int divisor = 1;
    while (divisor < MOST_DIVISOR && width % (2 * divisor) == 0 && height % (2 * divisor) == 0 &&
           2 * divisor * magnification <= MOST_MAGNIFIED) {
        divisor *= 2;
    }
    return divisor;
}

void TexturePage::expectDrawnAtScale(double factor) {
    _unitsPerPixel = factor / _pixelsPerUnit;
    if (!_stored && !_waiting.empty()) {
        await(std::move(_waiting), _divisor);
    }
}

void TexturePage::refine(Bitmap pixels) {
    _refining = false;
    if (_released || pixels.width() * _divisor <= _width) {
        return;
    }
    keepSpare(std::move(_stored));
    _rowsStored = 0;
    _released = true;
    restore(std::move(pixels));
}

void TexturePage::setDivisor(int divisor) {
    bytesInPages -= bytes();
    _divisor = divisor;
    bytesInPages += bytes();
}

void TexturePage::await(Bitmap pixels, int divisor) {
    for (const int wanted = wantedDivisor(); divisor < wanted; divisor *= 2) {
        pixels = pixels.halved();
    }
    setDivisor(divisor);
    _waiting = std::move(pixels);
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
    if (_divisor > 1) {
        // New pixels go among all the old ones.
        Result<Bitmap> whole = Bitmap::decode(_encoded);
        keepSpare(std::move(_stored));
        _rowsStored = 0;
        setDivisor(1);
        _waiting = whole && whole->width() == _width && whole->height() == _height ? *std::move(whole)
                                                                                   : Bitmap(_width, _height);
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
    if (!_stored || !_waiting.empty()) {
        storeAll(device, withMipmaps);
    }
    DisplayEngine* engine = _divisor > 1 ? DisplayEngine::current() : nullptr;
    if (engine && _divisor > wantedDivisor() && !std::exchange(_refining, true)) {
        // The screen has become finer. The page shows what it has until it has more.
        engine->refine(*this);
    }
    return *_stored;
}

void TexturePage::storeAll(GraphicsDevice& device, bool withMipmaps) {
    if (!_stored && !_waiting.empty()) {
        _stored = spareOf(storedWidth(), storedHeight());
        _rowsStored = 0;
    }
    if (!_stored) {
        _stored = withMipmaps && !_waiting.empty()
                      ? device.createMipmappedTexture(storedWidth(), storedHeight(), _waiting)
                      : device.createTexture(storedWidth(), storedHeight(), _waiting);
    } else {
        _stored->uploadRows(_waiting, _rowsStored, storedHeight() - _rowsStored);
        if (withMipmaps) {
            _stored->makeMipmapsFrom(_waiting);
        }
    }
    _waiting = {};
    _wanted = false;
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
    int divisor = 1;
    while (divisor < MOST_DIVISOR && pixels.width() * divisor < _width) {
        divisor *= 2;
    }
    if (!_released || pixels.width() * divisor != _width || pixels.height() * divisor != _height) {
        return;
    }
    _released = false;
    await(std::move(pixels), divisor);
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
            _stored = device.createTexture(storedWidth(), storedHeight(), {});
        } else if (!(_stored = spareOf(storedWidth(), storedHeight()))) {
            _stored = device.createUnfilledTexture(storedWidth(), storedHeight());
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
    const std::size_t rowBytes = sizeof(Pixel) * storedWidth();
    const int rows = std::clamp(static_cast<int>((budget + rowBytes - 1) / rowBytes), 1, storedHeight() - _rowsStored);
    storeRows(rows);
    return rows * rowBytes;
}

void TexturePage::storeRows(int count) {
    _stored->uploadRows(_waiting, _rowsStored, count);
    _rowsStored += count;
    if (_rowsStored == storedHeight()) {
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
