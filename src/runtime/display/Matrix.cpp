/*
 * Turns, bounds and inverts affine mappings by plain arithmetic on their six numbers.
 */
#include "runtime/display/Matrix.h"

namespace vavar {

Matrix Matrix::rotation(double radians) {
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {cos, sin, -sin, cos, 0, 0};
}

Rectangle Matrix::mapBounds(const Rectangle& rectangle) const {
    const Point corner = map(rectangle.topLeft());
    // The edges are mapped as vectors, without the translation, and their negative parts move the
    // corner. A 10 by 20 rectangle at the origin, turned by 90 degrees, has edges (0, 10) and
    // (-20, 0), so its box starts at (-20, 0) and measures 20 by 10.
    const Point across{a * rectangle.width, b * rectangle.width};
    const Point down{c * rectangle.height, d * rectangle.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverted() const {
    const double det = determinant();
    if (det == 0) {
        return scaling(0, 0);
    }
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace vavar
