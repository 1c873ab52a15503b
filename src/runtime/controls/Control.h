#pragma once

#include "runtime/display/Sprite.h"

namespace vavar {

/// Where a control wants to be under an anchor layout: distances from the container's edges, or of
/// centre from centre.
struct AnchorLayoutData {
    std::optional<double> left;
    std::optional<double> horizontalCenter;
    std::optional<double> right;
    std::optional<double> top;
    std::optional<double> verticalCenter;
    std::optional<double> bottom;

    bool operator==(const AnchorLayoutData&) const = default;
};

/// A container with a size of its own: the one it was given, or else what its content needs.
/// Changes only mark it; it arranges itself once, when it is next drawn, touched or measured.
/// Setting the width or height sets the unscaled size; reading them includes the scale.
class Control : public Sprite {
public:
    [[nodiscard]] double width() const override { return size().width * std::abs(scaleX()); }
    [[nodiscard]] double height() const override { return size().height * std::abs(scaleY()); }
    /// NaN goes back to the size of the content.
    void setWidth(double width) override { setSide(_explicitWidth, width); }
    void setHeight(double height) override { setSide(_explicitHeight, height); }

    /// Without the scale.
    [[nodiscard]] Size size() const;
    [[nodiscard]] std::optional<double> explicitWidth() const { return _explicitWidth; }
    [[nodiscard]] std::optional<double> explicitHeight() const { return _explicitHeight; }

    [[nodiscard]] bool includeInLayout() const { return _includeInLayout; }
    void setIncludeInLayout(bool include);
    [[nodiscard]] const AnchorLayoutData& layoutData() const { return _layoutData; }
    void setLayoutData(const AnchorLayoutData& data);

    [[nodiscard]] bool clipContent() const { return _clipContent; }
    void setClipContent(bool clip);

    [[nodiscard]] virtual bool isEnabled() const { return _enabled; }
    virtual void setEnabled(bool enabled) { _enabled = enabled; }

    void invalidate();
    /// Arranges the control and the controls inside it now.
    void validate();

    [[nodiscard]] Rectangle boundsUnder(const Matrix& matrix) const override;
    [[nodiscard]] Rectangle drawnBoundsUnder(const Matrix& matrix) const override;
    void render(Painter& painter) override;

protected:
    /// Places the children and returns the size that they need.
    virtual Size arrange() { return {}; }

    /// The explicit size, with the given one where there is none.
    [[nodiscard]] Size explicitSizeOr(Size needed) const;
    /// Moving or scaling a child does not disturb its container, so that it can be animated.
    void invalidateParent();

    [[nodiscard]] DisplayObject* objectAt(Point point) override;

private:
    void setSide(std::optional<double>& side, double length);
    void arrangeIfInvalid() const;

    std::optional<double> _explicitWidth;
    std::optional<double> _explicitHeight;
    Size _contentSize;
    AnchorLayoutData _layoutData;
    bool _includeInLayout = true;
    bool _clipContent = false;
    bool _enabled = true;
    bool _invalid = true;
    bool _arranging = false;
};

/// The size of any object in its own units.
[[nodiscard]] inline Size unscaledSizeOf(const DisplayObject& object) {
    return object.localBounds().size();
}

} // namespace vavar
