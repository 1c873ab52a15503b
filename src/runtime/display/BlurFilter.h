#pragma once

#include "runtime/display/Filter.h"

namespace vavar {

/// Spreads every point over a box of `x` by `y` units, `quality` times over.
struct Blur {
    double x = 4;
    double y = 4;
    int quality = 1;

    [[nodiscard]] double reach() const;
    [[nodiscard]] Layer apply(FilterCanvas& canvas) const;
};

class BlurFilter final : public Filter {
public:
    explicit BlurFilter(Blur blur = {}) : _blur(blur) {}

    [[nodiscard]] double margin() const override { return _blur.reach(); }
    void apply(FilterCanvas& canvas) const override;

private:
    Blur _blur;
};

} // namespace vavar
