#pragma once

#include "runtime/base/Geometry.h"

namespace vavar {

/// An affine mapping of the plane: x' = a x + c y + tx and y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    [[nodiscard]] static constexpr Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    [[nodiscard]] static constexpr Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    /// Clockwise on the screen.
    [[nodiscard]] static Matrix rotation(double radians);

    /// This mapping followed by the other.
    [[nodiscard]] constexpr Matrix then(const Matrix& next) const {
        const Point origin = next.map(Point{tx, ty});
        return {a * next.a + b * next.c,
                a * next.b + b * next.d,
                c * next.a + d * next.c,
                c * next.b + d * next.d,
                origin.x,
                origin.y};
    }

    [[nodiscard]] constexpr Point map(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }

    /// The upright rectangle around the mapped one.
    [[nodiscard]] Rectangle mapBounds(const Rectangle& rectangle) const;

    [[nodiscard]] constexpr double determinant() const { return a * d - b * c; }
    /// A mapping that flattens the plane cannot be undone; its inverse maps everything to the origin.
    [[nodiscard]] Matrix inverted() const;
    /// How much it enlarges the axis that it enlarges most.
    [[nodiscard]] double largestScale() const { return std::sqrt(std::max(a * a + b * b, c * c + d * d)); }
    /// True if it neither turns nor skews.
    [[nodiscard]] constexpr bool isUpright() const { return b == 0 && c == 0; }

    friend constexpr bool operator==(const Matrix&, const Matrix&) = default;
};

} // namespace vavar
