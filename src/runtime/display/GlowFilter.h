#pragma once

#include "runtime/display/BlurFilter.h"

namespace vavar {

struct Glow {
    Color color = 0;
    double alpha = 1;
    Blur blur;
    /// Multiplies the blurred outline; a high one gives a hard edge.
    double strength = 1;
    /// Glows inwards from the edge instead of outwards.
    bool inner = false;
    /// Leaves a hole where the object is.
    bool knockout = false;
};

/// Surrounds an object with its own blurred outline in one colour.
class GlowFilter : public Filter {
public:
    explicit GlowFilter(const Glow& glow) : _glow(glow) {}

    [[nodiscard]] const Glow& glow() const { return _glow; }
    [[nodiscard]] virtual bool hideObject() const { return false; }

    [[nodiscard]] double margin() const override;
    void apply(FilterCanvas& canvas) const override;

protected:
    [[nodiscard]] virtual Point offset() const { return {}; }

private:
    Glow _glow;
};

/// A glow that is moved aside, at an angle in degrees clockwise from the right.
class DropShadowFilter final : public GlowFilter {
public:
    DropShadowFilter(const Glow& glow, double distance, double angle, bool hideObject = false)
        : GlowFilter(glow), _distance(distance), _angle(angle), _hideObject(hideObject) {}

    [[nodiscard]] double distance() const { return _distance; }
    [[nodiscard]] double angle() const { return _angle; }
    [[nodiscard]] bool hideObject() const override { return _hideObject; }

private:
    [[nodiscard]] Point offset() const override;

    double _distance;
    double _angle;
    bool _hideObject;
};

} // namespace vavar
