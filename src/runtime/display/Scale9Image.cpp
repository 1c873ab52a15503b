/*
 * Draws a texture as three columns by three rows of slices. `cut` places the four edges of each
 * axis, once in the texture and once in the image, and `render` pairs them up slice by slice. A
 * subclass changes the size of the borders through `borderScale`.
 */
#include "runtime/display/Scale9Image.h"

#include "runtime/display/Painter.h"

namespace vavar {
namespace {

constexpr std::size_t SLICES = 3;

/// Where one axis is cut, in the texture and in the image.
struct Cuts {
    std::array<double, SLICES + 1> source;
    std::array<double, SLICES + 1> shown;
};

// With a texture 30 long, a middle from 10 to 20 and a border scale of 1, a length of 100 is cut
// at 0, 10, 90 and 100. At a length of 10 the borders need 20, so they are halved and the cuts
// fall at 0, 5, 5 and 10.
Cuts cut(double natural, double middleStart, double middleEnd, double length, double borderScale) {
    // A grid that reaches beyond the texture is cut back to it, and the second cut never comes
    // before the first.
    const double first = std::max(0.0, std::min(middleStart, natural));
    const double second = std::max(first, std::min(middleEnd, natural));
    const double borders = first + natural - second;
    // Borders that would overlap shrink, and without a middle they stretch.
    const bool bordersFillIt = borders > 0 && (first == second || borders * borderScale > length);
    const double scale = bordersFillIt ? length / borders : borderScale;
    return {{0, first, second, natural}, {0, first * scale, length - (natural - second) * scale, length}};
}

Rectangle slice(const auto& columns, const auto& rows, std::size_t column, std::size_t row) {
    return Rectangle::fromEdges(columns[column], rows[row], columns[column + 1], rows[row + 1]);
}

} // namespace

Scale9Image::Scale9Image(Texture* texture, const Rectangle& grid)
    : Image(texture), _grid(grid), _size(texture->size()) {}

void Scale9Image::render(Painter& painter) {
    const Texture& picture = *texture();
    const Cuts columns = cut(picture.width(), _grid.x, _grid.right(), _size.width, borderScale());
    const Cuts rows = cut(picture.height(), _grid.y, _grid.bottom(), _size.height, borderScale());
    for (std::size_t row = 0; row < SLICES; ++row) {
        for (std::size_t column = 0; column < SLICES; ++column) {
            painter.drawPart(picture, slice(columns.source, rows.source, column, row),
                             slice(columns.shown, rows.shown, column, row), paint());
        }
    }
}

} // namespace vavar
