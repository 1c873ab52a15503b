/*
 * Puts off layout until someone needs the result. A change marks the control through invalidate,
 * and the mark climbs through parents for as long as their size depends on their content.
 * Measuring, drawing or hit testing then reaches arrangeIfInvalid, which runs arrange once and
 * keeps the size it returns in _contentSize.
 */
#include "runtime/controls/Control.h"

namespace vavar {

Size Control::size() const {
    // With both sides given, the content has no say in the size, so arranging can wait.
    if (!_explicitWidth || !_explicitHeight) {
        arrangeIfInvalid();
    }
    return explicitSizeOr(_contentSize);
}

Size Control::explicitSizeOr(Size needed) const {
    return {_explicitWidth.value_or(needed.width), _explicitHeight.value_or(needed.height)};
}

void Control::setSide(std::optional<double>& side, double length) {
    // NaN is unequal even to itself; stored as an empty side, a repeated NaN counts as no change.
    const auto wanted = std::isfinite(length) ? std::optional(length) : std::nullopt;
    if (std::exchange(side, wanted) != wanted) {
        invalidate();
        // Needed besides invalidate, which does not tell the parent when both sides are explicit.
        invalidateParent();
    }
}

void Control::setIncludeInLayout(bool include) {
    if (std::exchange(_includeInLayout, include) == include) {
        return;
    }
    // Goes to the parent directly, because invalidateParent would skip a control that has just
    // been taken out of the layout.
    if (auto* container = as<Control>(parent())) {
        container->invalidate();
    }
}

void Control::setLayoutData(const AnchorLayoutData& data) {
    _layoutData = data;
    invalidateParent();
}

void Control::setClipContent(bool clip) {
    if (std::exchange(_clipContent, clip) != clip) {
        setClipRect(std::nullopt);
        invalidate();
    }
}

void Control::invalidate() {
    // Stretching a child during arrange reports back here, and would otherwise mark the control
    // again each time.
    if (_arranging) {
        return;
    }
    _invalid = true;
    if (!_explicitWidth || !_explicitHeight) {
        invalidateParent();
    }
}

void Control::invalidateParent() {
    if (auto* container = as<Control>(parent()); container && _includeInLayout) {
        container->invalidate();
    }
}

void Control::validate() {
    // The container goes first, since arranging it may resize its children and so mark them.
    arrangeIfInvalid();
    for (const auto& child : children()) {
        if (auto* control = as<Control>(child)) {
            control->validate();
        }
    }
}

void Control::arrangeIfInvalid() const {
    if (!_invalid) {
        return;
    }
    // Arranging is work that was put off, not a change that a reader could notice.
    auto& self = const_cast<Control&>(*this);
    // Cleared before arrange runs, so that a call to size from within it returns the stored size
    // instead of starting over.
    self._invalid = false;
    self._arranging = true;
    self._contentSize = self.arrange();
    self._arranging = false;
    if (_clipContent) {
        self.setClipRect(localBounds());
    }
}

Rectangle Control::boundsUnder(const Matrix& matrix) const {
    const auto [width, height] = size();
    return matrix.mapBounds({0, 0, width, height});
}

Rectangle Control::drawnBoundsUnder(const Matrix& matrix) const {
    arrangeIfInvalid();
    return Sprite::drawnBoundsUnder(matrix).united(boundsUnder(matrix));
}

void Control::render(Painter& painter) {
    arrangeIfInvalid();
    Sprite::render(painter);
}

DisplayObject* Control::objectAt(Point point) {
    arrangeIfInvalid();
    return Sprite::objectAt(point);
}

} // namespace vavar
