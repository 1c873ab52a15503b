#pragma once

#include "runtime/base/Geometry.h"
#include "runtime/base/Result.h"
#include "runtime/display/Paint.h"

#include <span>
#include <string_view>
#include <vector>

namespace vavar {

/// One pixel. Its colour is premultiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    [[nodiscard]] static Pixel of(Color color, double alpha = 1);
    /// The colour as it looks over black.
    [[nodiscard]] constexpr Color color() const { return Color{r} << 16 | Color{g} << 8 | b; }

    friend constexpr bool operator==(Pixel, Pixel) = default;
};

struct RoundedRectangle {
    Rectangle box;
    double radius = 0;
};

/// A picture in main memory, row by row from the top. It is a plain value, so any thread may
/// decode or paint one.
class Bitmap {
public:
    /// The longest side that is decoded, and that every graphics device can hold.
    static constexpr int MAX_SIDE = 4096;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Reads a PNG or a JPEG, recognised by its bytes, and the scale that it states.
    static Result<Bitmap> decode(std::string_view bytes);
    [[nodiscard]] std::string encodePng() const;

    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    [[nodiscard]] bool empty() const { return _pixels.empty(); }
    /// Reads every pixel, unless the picture came from a file without alpha and no pixel has been
    /// open to change since.
    [[nodiscard]] bool isOpaque() const;

    /// Pixels to a unit.
    [[nodiscard]] double scale() const { return _scale; }
    void setScale(double scale) { _scale = scale; }

    [[nodiscard]] std::span<Pixel> pixels() {
        _surelyOpaque = false;
        return _pixels;
    }
    [[nodiscard]] std::span<const Pixel> pixels() const { return _pixels; }
    [[nodiscard]] Pixel& at(int x, int y) {
        _surelyOpaque = false;
        return _pixels[indexOf(x, y)];
    }
    [[nodiscard]] const Pixel& at(int x, int y) const { return _pixels[indexOf(x, y)]; }

    /// These put the other's top left corner at (x, y), and leave out what falls outside.
    void copy(const Bitmap& source, int x, int y);
    void drawOver(const Bitmap& source, int x = 0, int y = 0);

    /// These work, with smooth edges, on what lies inside exactly one of the two shapes.
    void paintBetween(const RoundedRectangle& outer, const RoundedRectangle& inner, Pixel paint);
    void eraseBetween(const RoundedRectangle& outer, const RoundedRectangle& inner);

    /// Each new pixel is the average of those that it covers.
    [[nodiscard]] Bitmap scaled(int width, int height) const;
    /// Half as wide and high, at least one pixel, each new pixel the average of the two by two
    /// that it covers: the next mipmap. Far quicker than `scaled`.
    [[nodiscard]] Bitmap halved() const;
    /// A box blur that reaches `radius` pixels each way.
    [[nodiscard]] Bitmap blurred(int radius) const;

private:
    [[nodiscard]] std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * _width + x; }

    int _width = 0;
    int _height = 0;
    double _scale = 1;
    std::vector<Pixel> _pixels;
    bool _surelyOpaque = false;
};

/// Frees what the picture library keeps for the calling thread, which it does by itself only on
/// threads that it started, if that is a thread of the pool (`OffFramePool`). A job that the loop
/// does itself, for want of a thread, leaves the loop's alone: it holds the window's drawing context.
void forgetThreadPictures();

} // namespace vavar
