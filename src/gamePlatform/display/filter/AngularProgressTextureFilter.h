#pragma once

#include "runtime/display/Filter.h"

namespace vavar {

/// Keeps a sector of an object, from twelve o'clock counter-clockwise, and hides the rest. Its
/// measure only approximates the angle: nine o'clock is reached at a third, six o'clock at a half.
class AngularProgressTextureFilter final : public FragmentFilter {
public:
    explicit AngularProgressTextureFilter(double progress = 0) : _progress(progress) {}

    /// 0 hides everything, and 1 or more nothing.
    [[nodiscard]] double progress() const { return _progress; }
    void setProgress(double progress) { _progress = progress; }

private:
    [[nodiscard]] const Shader& shader() const override;
    [[nodiscard]] ShaderConstants constants(const FilterCanvas& canvas) const override;

    double _progress;
};

} // namespace vavar
