/*
 * Small value types for points, sizes and upright rectangles, in doubles. A rectangle stores its
 * top left corner and its size and computes the other edges when asked. Intersecting and uniting
 * work on edges and leave it to isEmpty to decide whether a rectangle counts.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace vavar {

/// A position or a distance in the plane; y grows downwards.
struct Point {
    double x = 0;
    double y = 0;

    // hypot avoids the overflow that squaring very large coordinates could cause.
    [[nodiscard]] double length() const { return std::hypot(x, y); }

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

/// An upright rectangle. It holds its top and left edges but not the other two.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    // Edges given in the wrong order are not swapped: they yield a negative width or height, which
    // intersection relies on to detect that there is no overlap.
    [[nodiscard]] static constexpr Rectangle fromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    [[nodiscard]] constexpr double right() const { return x + width; }
    [[nodiscard]] constexpr double bottom() const { return y + height; }
    [[nodiscard]] constexpr Point topLeft() const { return {x, y}; }
    [[nodiscard]] constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr Size size() const { return {width, height}; }
    // Written as a negation so that a NaN size counts as empty, as a zero or negative one does.
    [[nodiscard]] constexpr bool isEmpty() const { return !(width > 0 && height > 0); }

    [[nodiscard]] constexpr bool contains(Point point) const {
        // Rectangles side by side share no point: with spans 0 to 10 and 10 to 20, x = 10 belongs
        // to the second only.
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }

    // Rectangles that merely touch do not intersect, since their overlap has no width or no
    // height.
    [[nodiscard]] constexpr bool intersects(const Rectangle& other) const { return !intersection(other).isEmpty(); }

    /// All zero if the two do not overlap.
    [[nodiscard]] constexpr Rectangle intersection(const Rectangle& other) const {
        // Spans 0 to 10 and 5 to 15 give 5 to 10. Spans 0 to 10 and 20 to 30 give left 20 and
        // right 10, a width of -10, hence empty.
        const Rectangle overlap = fromEdges(std::max(x, other.x), std::max(y, other.y),
                                            std::min(right(), other.right()), std::min(bottom(), other.bottom()));
        return overlap.isEmpty() ? Rectangle{} : overlap;
    }

    /// The smallest rectangle around both; an empty one does not count.
    [[nodiscard]] constexpr Rectangle united(const Rectangle& other) const {
        if (isEmpty() || other.isEmpty()) {
            // If both are empty, the result is other, unchanged.
            return isEmpty() ? other : *this;
        }
        return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                         std::max(bottom(), other.bottom()));
    }

    [[nodiscard]] constexpr Rectangle inflated(double dx, double dy) const {
        // Negative amounts shrink it, possibly past nothing: a width of 10 with dx = -6 becomes
        // -2, which isEmpty reports as empty.
        return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
    }

    friend constexpr bool operator==(const Rectangle&, const Rectangle&) = default;
};

} // namespace vavar
