#pragma once

#include "runtime/display/Filter.h"

namespace vavar {

/// Maps every colour through four rows (red, green, blue, alpha) of five numbers: the weights of
/// red, green, blue and alpha, and an offset from 0 to 255.
class ColorMatrixFilter final : public FragmentFilter {
public:
    using Rows = std::array<double, 20>;
    static constexpr Rows IDENTITY{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    explicit ColorMatrixFilter(const Rows& matrix = IDENTITY) : _matrix(matrix) {}

    [[nodiscard]] const Rows& matrix() const { return _matrix; }
    void setMatrix(const Rows& matrix) { _matrix = matrix; }
    /// Applies another matrix after the present one.
    void concat(const Rows& next);

    /// Each amount runs from -1 to 1, and 0 changes nothing. A saturation of -1 gives grey.
    void adjustBrightness(double amount);
    void adjustContrast(double amount);
    void adjustHue(double amount);
    void adjustSaturation(double amount);

private:
    [[nodiscard]] const Shader& shader() const override;
    [[nodiscard]] ShaderConstants constants(const FilterCanvas& canvas) const override;

    Rows _matrix;
};

} // namespace vavar
