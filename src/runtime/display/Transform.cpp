/*
 * Converts a pose to the matrix with the same effect, and a matrix back to a pose.
 */
#include "runtime/display/Transform.h"

namespace vavar {

Matrix Pose::toMatrix() const {
    Matrix matrix = Matrix::scaling(scaleX, scaleY);
    if (rotation != 0 || skewX != 0 || skewY != 0) {
        matrix.a = scaleX * std::cos(rotation + skewY);
        matrix.b = scaleX * std::sin(rotation + skewY);
        matrix.c = -scaleY * std::sin(rotation + skewX);
        matrix.d = scaleY * std::cos(rotation + skewX);
    }
    // The matrix does not translate yet, so this is where scaling and turning alone carry the
    // pivot; the difference then puts it at (x, y).
    const Point pivot = matrix.map({pivotX, pivotY});
    matrix.tx = x - pivot.x;
    matrix.ty = y - pivot.y;
    return matrix;
}

Pose Pose::of(const Matrix& matrix) {
    Pose pose{.x = matrix.tx, .y = matrix.ty, .scaleX = matrix.a, .scaleY = matrix.d};
    if (matrix.isUpright()) {
        return pose;
    }

    // hypot is never negative, so a mirroring is given to scaleY: a = d = 0 with b = c = 1 becomes
    // scaleY -1 and a quarter turn.
    const double mirror = matrix.determinant() < 0 ? -1 : 1;
    pose.scaleX = std::hypot(matrix.a, matrix.b);
    pose.scaleY = mirror * std::hypot(matrix.c, matrix.d);
    pose.skewY = std::atan2(matrix.b, matrix.a);
    pose.skewX = std::atan2(-mirror * matrix.c, mirror * matrix.d);

    constexpr double SAME_ANGLE = 1e-6;
    if (std::abs(pose.skewX - pose.skewY) < SAME_ANGLE) {
        pose.rotation = pose.skewY;
        pose.skewX = pose.skewY = 0;
    }
    return pose;
}

} // namespace vavar
