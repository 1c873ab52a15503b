#pragma once

#include "runtime/display/Matrix.h"

namespace vavar {

/// Where an object stands in its parent: its pivot is put at (x, y), and it is scaled, skewed and
/// turned about that point. Angles are radians, clockwise.
struct Pose {
    double x = 0;
    double y = 0;
    double pivotX = 0;
    double pivotY = 0;
    double scaleX = 1;
    double scaleY = 1;
    double skewX = 0;
    double skewY = 0;
    double rotation = 0;

    [[nodiscard]] Matrix toMatrix() const;
    /// The pose, with its pivot at the origin, that gives this matrix.
    [[nodiscard]] static Pose of(const Matrix& matrix);
};

/// A pose and its matrix. Either may be set; the other is worked out when it is next asked for.
class Transform {
public:
    [[nodiscard]] const Pose& pose() const {
        if (_stale == Stale::pose) {
            _pose = Pose::of(_matrix);
            _stale = Stale::neither;
        }
        return _pose;
    }

    [[nodiscard]] const Matrix& matrix() const {
        if (_stale == Stale::matrix) {
            _matrix = _pose.toMatrix();
            _stale = Stale::neither;
        }
        return _matrix;
    }

    Pose& editPose() {
        static_cast<void>(pose());
        _stale = Stale::matrix;
        return _pose;
    }

    void setMatrix(const Matrix& matrix) {
        _matrix = matrix;
        _stale = Stale::pose;
    }

private:
    enum class Stale { neither, pose, matrix };

    mutable Pose _pose;
    mutable Matrix _matrix;
    mutable Stale _stale = Stale::neither;
};

} // namespace vavar
