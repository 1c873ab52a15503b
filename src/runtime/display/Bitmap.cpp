/*
 * Composes, paints and resamples pictures whose pixels are premultiplied, so colour and alpha can
 * be scaled, added and averaged alike. Copying and drawing clip through `forOverlap`; painting,
 * erasing, scaling and blurring visit each pixel through `repaint`. Shapes become a share from 0
 * to 1 per pixel, which gives them smooth edges. Writing through the non-const `at` clears
 * `_surelyOpaque`, so a method that knows better must set it afterwards.
 */
#include "runtime/display/Bitmap.h"

namespace vavar {
namespace {

std::uint8_t toByte(double value) {
    // Rounds to the nearest and stays in range: 126.6 gives 127, 300 gives 255, and a negative
    // value gives 0.
    return static_cast<std::uint8_t>(value > 0 ? std::min(value + 0.5, 255.0) : 0);
}

Pixel faded(Pixel pixel, double share) {
    return {toByte(pixel.r * share), toByte(pixel.g * share), toByte(pixel.b * share), toByte(pixel.a * share)};
}

Pixel over(Pixel top, Pixel bottom) {
    // What the top leaves uncovered shows the bottom: (128, 0, 0, 128) over opaque white leaves
    // 127 of each white channel, giving (255, 127, 127, 255).
    const Pixel rest = faded(bottom, 1 - top.a / 255.0);
    return {toByte(top.r + rest.r), toByte(top.g + rest.g), toByte(top.b + rest.b), toByte(top.a + rest.a)};
}

/// The average of the pixels in columns [left, right) and rows [top, bottom), within the bitmap.
Pixel average(const Bitmap& bitmap, int left, int top, int right, int bottom) {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 0;
    int count = 0;
    // Cells outside the bitmap are skipped and not counted, so edges do not darken. If none are
    // left, the result is transparent.
    for (int y = std::max(top, 0); y < std::min(bottom, bitmap.height()); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, bitmap.width()); ++x) {
            const Pixel pixel = bitmap.at(x, y);
            r += pixel.r;
            g += pixel.g;
            b += pixel.b;
            a += pixel.a;
            ++count;
        }
    }
    return count ? Pixel{toByte(r / count), toByte(g / count), toByte(b / count), toByte(a / count)} : Pixel{};
}

/// How much of the pixel at (x, y) the shape covers, judged by the distance to its edge.
double coverage(const RoundedRectangle& shape, int x, int y) {
    const Rectangle& box = shape.box;
    // A radius beyond half the shorter side is cut down: a 10 by 4 box with radius 5 gets 2.
    const double radius = std::max(0.0, std::min({shape.radius, box.width / 2, box.height / 2}));
    // Measured from the pixel's centre to the edge, negative inside. With a radius of 0 and the
    // right edge at 10, pixel 9 is 0.5 inside and counts fully, pixel 10 is 0.5 outside and counts
    // as 0; an edge through the centre gives 0.5.
    const double beyondX = std::abs(x + 0.5 - box.center().x) - box.width / 2 + radius;
    const double beyondY = std::abs(y + 0.5 - box.center().y) - box.height / 2 + radius;
    const double outside = std::hypot(std::max(beyondX, 0.0), std::max(beyondY, 0.0));
    const double inside = std::min(std::max(beyondX, beyondY), 0.0);
    return std::clamp(0.5 - (outside + inside - radius), 0.0, 1.0);
}

double coverageBetween(const RoundedRectangle& outer, const RoundedRectangle& inner, int x, int y) {
    // The difference is absolute, so it does not matter which shape is the larger, and equal
    // shapes give 0.
    return std::abs(coverage(outer, x, y) - coverage(inner, x, y));
}

// Overwrites as it goes, so `pixelAt` may read the same bitmap only at (x, y); neighbours may have
// changed already.
template <class PixelAt>
void repaint(Bitmap& bitmap, PixelAt pixelAt) {
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            bitmap.at(x, y) = pixelAt(x, y);
        }
    }
}

/// Calls `combine(source row, target row)` for the rows where the source lies on the target.
template <class Combine>
void forOverlap(Bitmap& target, const Bitmap& source, int x, int y, Combine combine) {
    const int left = std::max(x, 0);
    // A source 10 wide placed at x = -3 on a target 8 wide gives left 0 and length 7, read from
    // source column 3. Without overlap this can be negative, which the loop checks before making a
    // span.
    const int length = std::min(x + source.width(), target.width()) - left;
    const int bottom = std::min(y + source.height(), target.height());
    for (int row = std::max(y, 0); row < bottom && length > 0; ++row) {
        combine(std::span(&source.at(left - x, row - y), length), std::span(&target.at(left, row), length));
    }
}

} // namespace

Pixel Pixel::of(Color color, double alpha) {
    const auto channel = [color](int shift) { return static_cast<std::uint8_t>(color >> shift); };
    const Pixel opaque{channel(16), channel(8), channel(0), 255};
    return alpha >= 1 ? opaque : faded(opaque, alpha);
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _pixels(indexOf(0, _height), fill) {}

// Most pictures that are opaque are large, and all of their pixels are read: a stretch at a time,
// without a branch for each pixel, so that the compiler can test many at once.
bool Bitmap::isOpaque() const {
    if (_surelyOpaque) {
        return true;
    }
    constexpr std::size_t STRETCH = 1024;
    for (std::size_t start = 0; start < _pixels.size(); start += STRETCH) {
        const std::size_t end = std::min(start + STRETCH, _pixels.size());
        std::uint8_t all = 255;
        for (std::size_t index = start; index < end; ++index) {
            // Stays 255 only if every alpha in the stretch is 255, as any other value clears a
            // bit.
            all &= _pixels[index].a;
        }
        if (all != 255) {
            return false;
        }
    }
    return true;
}

void Bitmap::copy(const Bitmap& source, int x, int y) {
    forOverlap(*this, source, x, y, [](auto from, auto to) { std::ranges::copy(from, to.begin()); });
}

void Bitmap::drawOver(const Bitmap& source, int x, int y) {
    forOverlap(*this, source, x, y, [](auto from, auto to) { std::ranges::transform(from, to, to.begin(), over); });
}

void Bitmap::paintBetween(const RoundedRectangle& outer, const RoundedRectangle& inner, Pixel paint) {
    repaint(*this, [&](int x, int y) { return over(faded(paint, coverageBetween(outer, inner, x, y)), at(x, y)); });
}

void Bitmap::eraseBetween(const RoundedRectangle& outer, const RoundedRectangle& inner) {
    repaint(*this, [&](int x, int y) { return faded(at(x, y), 1 - coverageBetween(outer, inner, x, y)); });
}

Bitmap Bitmap::scaled(int width, int height) const {
    Bitmap result(width, height);
    repaint(result, [&](int x, int y) {
        // Going from 5 columns to 2, the new ones cover [0, 2) and [2, 5). When enlarging, a range
        // can be empty, so it is widened to one pixel: from 2 to 4, columns 0 and 1 both read
        // source column 0.
        const int left = x * _width / width;
        const int top = y * _height / height;
        return average(*this, left, top, std::max((x + 1) * _width / width, left + 1),
                       std::max((y + 1) * _height / height, top + 1));
    });
    return result;
}

Bitmap Bitmap::halved() const {
    // Needs a picture with at least one pixel. An odd last column or row is left out, so 5 wide
    // becomes 2; a side of 1 is read twice instead.
    Bitmap result(std::max(_width / 2, 1), std::max(_height / 2, 1));
    const auto mean = [](unsigned a, unsigned b, unsigned c, unsigned d) {
        // Adding 2 rounds to the nearest: 1, 2, 2 and 2 give 9 / 4 = 2.
        return static_cast<std::uint8_t>((a + b + c + d + 2) / 4);
    };
    for (int y = 0; y < result._height; ++y) {
        const Pixel* upper = &at(0, std::min(2 * y, _height - 1));
        const Pixel* lower = &at(0, std::min(2 * y + 1, _height - 1));
        Pixel* row = &result.at(0, y);
        for (int x = 0; x < result._width; ++x) {
            const int left = std::min(2 * x, _width - 1);
            const int right = std::min(2 * x + 1, _width - 1);
            const Pixel p = upper[left], q = upper[right], r = lower[left], t = lower[right];
            row[x] = {mean(p.r, q.r, r.r, t.r), mean(p.g, q.g, r.g, t.g), mean(p.b, q.b, r.b, t.b),
                      mean(p.a, q.a, r.a, t.a)};
        }
    }
    // Set last, because `at` above clears it. It still holds, since four alphas of 255 average to
    // 255.
    result._surelyOpaque = _surelyOpaque;
    return result;
}

Bitmap Bitmap::blurred(int radius) const {
    // Blurring along rows and then columns gives a square box for far fewer reads: radius 5 takes
    // 11 + 11 pixels instead of 121. Each pass reads one bitmap and writes another, as `repaint`
    // requires.
    Bitmap across = *this;
    repaint(across, [&](int x, int y) { return average(*this, x - radius, y, x + radius + 1, y + 1); });
    Bitmap result = across;
    repaint(result, [&](int x, int y) { return average(across, x, y - radius, x + 1, y + radius + 1); });
    return result;
}

} // namespace vavar
