// How a `Bitmap` is read from and written to picture files.

#include "runtime/base/Numbers.h"
#include "runtime/base/OffFrame.h"
#include "runtime/display/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <bit>

namespace vavar {
namespace {

using namespace std::string_view_literals;
using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr auto PNG_SIGNATURE = "\x89PNG\r\n\x1A\n"sv;
constexpr auto JPEG_SIGNATURE = "\xFF\xD8\xFF"sv;
constexpr auto JPEG_SCAN = "\xFF\xDA"sv;
constexpr auto JPEG_END = "\xFF\xD9"sv;
// Each scan of a progressive JPEG is a pass over the whole picture, and costs only a few bytes.
constexpr int MAX_JPEG_SCANS = 64;
// Also keeps the size within an `int`, which `load` casts it to.
constexpr std::size_t MAX_FILE_SIZE = 128 << 20;

constexpr auto SCALE_KEY = "scale="sv;
constexpr std::size_t SCALE_WITHIN = 128;
constexpr double MIN_SCALE = 1.0 / 64;
constexpr double MAX_SCALE = 64;

struct Dimensions {
    std::uint32_t width;
    std::uint32_t height;
};

/// 0 beyond the end.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t number = 0;
    // The start is limited because `substr` throws beyond the end. The bytes 0x01 0x2C give 300;
    // `length` must be at most 4 to fit the result.
    for (const char byte : bytes.substr(std::min(at, bytes.size()), length)) {
        number = number << 8 | static_cast<std::uint8_t>(byte);
    }
    return number;
}

bool hasWholeScans(std::string_view rest) {
    int scans = 0;
    // A plain search for the marker bytes, not a walk through the segments. It is given the file
    // from the frame header on, so a thumbnail embedded in an earlier segment does not count.
    for (auto at = rest.find(JPEG_SCAN); at != std::string_view::npos; at = rest.find(JPEG_SCAN, at + 1)) {
        ++scans;
    }
    // The decoder would fill a cut-off picture with grey and call that a success.
    return scans <= MAX_JPEG_SCANS && rest.find(JPEG_END) != std::string_view::npos;
}

Result<Dimensions> measureJpeg(std::string_view bytes) {
    // Walks the segments from just after the two-byte start marker. Each turn moves on by at least
    // one byte, and past the end `bigEndian` gives 0, which stops the loop.
    std::size_t at = 2;
    while (bigEndian(bytes, at, 1) == 0xFF) {
        const std::uint32_t marker = bigEndian(bytes, at + 1, 1);
        // C4 and CC fall in the range of the frame headers, but hold coding settings and no size.
        const bool isFrameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xCC;
        // These cannot be stepped over, and finding one before the frame header means that the
        // file is broken.
        const bool hasNoLength = marker < 0xC0 || (marker >= 0xD0 && marker <= 0xD9);
        if (hasNoLength || (isFrameHeader && !hasWholeScans(bytes.substr(at)))) {
            break;
        }
        if (isFrameHeader) {
            // After the marker come two bytes of length and one of precision, then the height and
            // only then the width.
            return Dimensions{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        }
        // A marker may be preceded by extra 0xFF bytes, passed one at a time. Otherwise the stated
        // length includes its own two bytes but not the marker: 16 moves on by 18.
        at += marker == 0xFF ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return Failure{"the JPEG picture is damaged"};
}

/// Reads the size that a file claims, so that nothing is allocated for an absurd one.
Result<Dimensions> measure(std::string_view bytes) {
    // The signature takes 8 bytes, the first chunk's length and type 4 each, so the width starts
    // at 16. More than 24 bytes ensures that both numbers are whole.
    if (bytes.starts_with(PNG_SIGNATURE) && bytes.size() > 24 && bytes.substr(12, 4) == "IHDR") {
        return Dimensions{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    }
    if (bytes.starts_with(JPEG_SIGNATURE)) {
        return measureJpeg(bytes);
    }
    return Failure{"not a PNG or JPEG picture"};
}

double statedScale(std::string_view bytes) {
    const std::string_view head = bytes.substr(0, SCALE_WITHIN);
    const auto key = head.find(SCALE_KEY);
    const double scale = key == std::string_view::npos ? 1 : parseLeadingNumber(head.substr(key + SCALE_KEY.size()));
    // No key, or a number out of range, means 1: "scale=2" gives 2, "scale=100" gives 1.
    return scale >= MIN_SCALE && scale <= MAX_SCALE ? scale : 1;
}

void startCodecs() {
    // A static local is initialised once even if several threads arrive together, as they may when
    // decoding.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlSurface load(std::string_view bytes) {
    startCodecs();
    // The stream reads `bytes` in place, and the 1 has the loader close it, even on failure. A
    // failed load gives a null surface.
    return {IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface};
}

/// A picture without alpha, such as any JPEG, needs no premultiplying: its pixels go straight into
/// the bitmap. Any other is made RGBA first.
bool isPlainColor(const SDL_Surface& surface) {
    const SDL_PixelFormatEnum format = static_cast<SDL_PixelFormatEnum>(surface.format->format);
    // Indexed pictures are excluded because a palette can hold transparent entries.
    return !SDL_ISPIXELFORMAT_ALPHA(format) && !SDL_ISPIXELFORMAT_INDEXED(format) && !surface.format->Amask &&
           !SDL_ISPIXELFORMAT_FOURCC(format);
}

SdlSurface toRgba(SdlSurface surface) {
    // A null surface passes through, and a failed conversion makes one, so `decode` needs only one
    // check for both.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    return surface;
}

Pixel withStraightAlpha(Pixel pixel) {
    // Alpha 0 would divide by zero, and 255 needs no change. Otherwise 64 at alpha 128 becomes
    // 127.
    if (pixel.a == 0 || pixel.a == 255) {
        return pixel;
    }
    const auto straight = [&](int value) { return static_cast<std::uint8_t>(std::min(value * 255 / pixel.a, 255)); };
    return {straight(pixel.r), straight(pixel.g), straight(pixel.b), pixel.a};
}

} // namespace

Result<Bitmap> Bitmap::decode(std::string_view bytes) {
    const Result<Dimensions> size = measure(bytes);
    if (!size) {
        return size.failure();
    }
    if (std::max(size->width, size->height) > MAX_SIDE || bytes.size() > MAX_FILE_SIZE) {
        return Failure{fmt::format("the picture is too large ({} x {})", size->width, size->height)};
    }
    SdlSurface surface = load(bytes);
    const bool plain = surface && isPlainColor(*surface);
    if (!plain) {
        surface = toRgba(std::move(surface));
    }
    if (!surface) {
        return Failure{fmt::format("the picture is damaged: {}", IMG_GetError())};
    }

    Bitmap bitmap(surface->w, surface->h);
    bitmap.setScale(statedScale(bytes));
    const int pitch = surface->w * static_cast<int>(sizeof(Pixel));
    if (plain) {
        // Writes to `_pixels` directly, with alpha 255 for a source that has none, which is what
        // allows the flag below.
        SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap._pixels.data(), pitch);
        bitmap._surelyOpaque = true;
        return bitmap;
    }
    // SDL premultiplies only ARGB words, but all that matters to it is that alpha is the top byte.
    static_assert(std::endian::native == std::endian::little);
    // Red and blue trade places in this reading of the pixels, which is harmless as both are
    // multiplied alike. The opaque flag stays false, so `isOpaque` will look at the pixels.
    SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap._pixels.data(), pitch);
    return bitmap;
}

std::string Bitmap::encodePng() const {
    startCodecs();
    // PNG stores colours that are not premultiplied. The surface below uses this memory without
    // copying it, so the vector must outlive it.
    std::vector<Pixel> straight(_pixels.size());
    std::ranges::transform(_pixels, straight.begin(), withStraightAlpha);
    const int pitch = _width * static_cast<int>(sizeof(Pixel));
    const SdlSurface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), _width, _height, 32, pitch, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);

    // Twice the raw size is room enough for the least compressible picture.
    constexpr std::size_t HEADER_ROOM = 1024;
    // The stream cannot grow, so the room is reserved beforehand: 100 by 100 pixels get 81024
    // bytes.
    std::string file(2 * straight.size() * sizeof(Pixel) + HEADER_ROOM, '\0');
    SDL_RWops* stream = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    // The 0 keeps the stream open, because its position afterwards tells how long the file is.
    const bool written = surface && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    file.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    if (!written) {
        // Thrown only after the stream is closed, so a failure does not leak it.
        throw Error(fmt::format("Cannot encode the picture: {}", IMG_GetError()));
    }
    return file;
}

void forgetThreadPictures() {
    if (OffFramePool::onItsThread()) {
        // SDL's last error text is kept per thread too, so read it before this.
        SDL_TLSCleanup();
    }
}

} // namespace vavar
