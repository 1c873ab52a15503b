// How an element sizes, scales and aligns itself by its description.
#include "gamePlatform/display/ui/view/UIComponent.h"

#include "gamePlatform/ui/UIController.h"
#include "runtime/display/Filter.h"

namespace vavar {

namespace {

// Rejects the NaN of 0 / 0 and the infinity of a division by an empty side, as well as 0, which
// would collapse the element. A negative scale passes.
bool isUsableScale(double scale) {
    return std::isfinite(scale) && scale != 0;
}

/// Where a child of that length begins on one axis of its parent.
template <class Side>
double alignedStart(const std::optional<UIAlignValue<Side>>& align, double length, double room) {
    // Without an alignment the child starts at the parent's origin.
    if (!align) {
        return 0;
    }
    // Probing with one unit of room tells the far edge from the other alignments, since there the
    // whole unit lies before the child. The offset then counts inwards: a length of 200 in a room
    // of 800 with offset 10 starts at 600 - 10 = 590.
    const bool fromFarEdge = alignedOffset(align->value, 1) == 1;
    return alignedOffset(align->value, std::trunc(room) - std::trunc(length)) +
           (fromFarEdge ? -align->offset : align->offset);
}

/// The container's size in whole units, with the scales of all its ancestors taken out.
Size globalToLocalSize(const DisplayObject& container) {
    Size size{std::trunc(container.width()), std::trunc(container.height())};
    // The walk starts with the container itself, so its own scale is divided out too. Each step
    // truncates again: 801 at scale 2 under a parent at scale 1 gives 400, not 400.5.
    for (const DisplayObject* object = &container; object; object = object->parent()) {
        size = {std::trunc(size.width / object->scaleX()), std::trunc(size.height / object->scaleY())};
    }
    return size;
}

template <class Kind>
Ref<Kind> makeFlow(const UIComponentData& config) {
    // A side's own key wins over the common padding, which fills in for the sides that are not
    // given.
    const auto paddingOf = [&](std::string_view side) { return config.properties.readNumber(side, config.padding); };
    auto layout = make<Kind>();
    layout->gap = config.gap;
    layout->padding = {paddingOf("paddingTop"), paddingOf("paddingRight"), paddingOf("paddingBottom"),
                       paddingOf("paddingLeft")};
    return layout;
}

template <class Kind>
Ref<Layout> makeLine(const UIComponentData& config) {
    auto layout = makeFlow<Kind>(config);
    layout->horizontalAlign = hAlignNamed(config.properties.readString("horizontalAlign", "center"));
    layout->verticalAlign = vAlignNamed(config.properties.readString("verticalAlign", "middle"));
    return layout;
}

Ref<Layout> makeRows(const UIComponentData& config) {
    auto layout = makeFlow<TiledRowsLayout>(config);
    layout->useVirtualLayout = config.properties.readBoolean("useVirtualLayout", true);
    layout->useSquareTiles = config.properties.readBoolean("useSquareTiles", true);
    return layout;
}

// Lines read their alignment and rows their tile flags, while columns take gap and padding only
// and anchor takes none of these. The result is null for "none", which leaves the element without
// a layout.
Ref<Layout> makeLayout(const UIComponentData& config) {
    switch (config.arrange) {
    case UILayoutArrangeValue::horizontal:
        return makeLine<HorizontalLayout>(config);
    case UILayoutArrangeValue::vertical:
        return makeLine<VerticalLayout>(config);
    case UILayoutArrangeValue::rows:
        return makeRows(config);
    case UILayoutArrangeValue::columns:
        return makeFlow<TiledColumnsLayout>(config);
    case UILayoutArrangeValue::anchor:
        return make<AnchorLayout>();
    case UILayoutArrangeValue::none:
        break;
    }
    return nullptr;
}

} // namespace

void UIComponent::onScreenResize() {
    // The placement goes first because it sets the scale from the description, and a view
    // rectangle in `onResize` must be able to replace that scale.
    setUIPosition();
    onResize();
}

// The order matters. `applyScale` divides by the size that `applySize` has set, `setFitScreen`
// replaces the scale, and `applyAlignment` uses the offset that the fit has worked out. The layout
// is made only while there is none, so later resizes keep the one in place.
void UIComponent::setUIPosition() {
    if (!_config) {
        return;
    }
    applyRotation();
    applySize();
    applyScale();
    setFitScreen();
    setAlpha(_config->alpha);
    applyVisibility();
    applyAlignment();
    if (!layout()) {
        applyArrangement();
    }
}

void UIComponent::applyRotation() {
    // A described rotation of 0 leaves the present rotation alone instead of resetting it.
    if (_config->rotation != 0) {
        setRotation(_config->rotationInRadians());
    }
}

void UIComponent::applySize() {
    // A side with no finite length, or one marked auto, keeps the size it has. The finite test
    // stands first, so the side's own data is read only when there is a length.
    if (const double width = _config->getWidth(parent()); std::isfinite(width) && !_config->width->isAuto) {
        setWidth(width);
    }
    if (const double height = _config->getHeight(parent()); std::isfinite(height) && !_config->height->isAuto) {
        setHeight(height);
    }
}

// Starts from "scaleX" and "scaleY" times the content factor, then lets "scaledWidth" and
// "scaledHeight" replace the result with the scale that reaches that length. The factor plays no
// part in such a replaced scale.
void UIComponent::applyScale() {
    const UIData& properties = _config->properties;
    const auto scaleOf = [&](std::string_view key) {
        const double scale = properties.readNumber(key, 1) * _contentFactorScale;
        return std::isfinite(scale) ? scale : 1;
    };
    Point scale{scaleOf("scaleX"), scaleOf("scaleY")};

    const auto scaleTo = [&](std::string_view key, double Size::*side, double& own, double& other) {
        if (!properties.hasProperty(key)) {
            return;
        }
        // A scaled width of 300 on a size of 200 needs 1.5. An empty side gives infinity or NaN
        // and is skipped. The sign is kept, so an element mirrored with -1 gets -1.5.
        if (const double needed = properties.readNumber(key) / (size().*side); std::isfinite(needed)) {
            own = std::copysign(needed, own);
            // With "constrainProportions" the other axis takes this scale, sign included. If both
            // lengths are given, the height is handled last and decides both axes.
            other = properties.readBoolean("constrainProportions") ? own : other;
        }
    };
    scaleTo("scaledWidth", &Size::width, scale.x, scale.y);
    scaleTo("scaledHeight", &Size::height, scale.y, scale.x);
    setScaleX(scale.x);
    setScaleY(scale.y);
}

void UIComponent::applyVisibility() {
    const UIController& screen = UIController::inst();
    const bool isHiddenNow =
        (_config->hideInVertical && screen.isVertical()) || (_config->hideInHorizontal && screen.isHorizontal());
    // The base class's setter is called directly, so hiding for an orientation does not pass
    // through this class's own `setVisible`. Without a "visible" key the remembered value counts,
    // but a hidden orientation overrules both.
    LayoutGroup::setVisible(_config->properties.readBoolean("visible", _memoVisible) && !isHiddenNow);
    // Without the key, a value set elsewhere stays as it is.
    if (_config->properties.hasProperty("includeInLayout")) {
        setIncludeInLayout(_config->properties.readBoolean("includeInLayout"));
    }
}

void UIComponent::applyAlignment() {
    // Starting from empty anchors means that an axis without an alignment ends up with none, even
    // if it had one before.
    AnchorLayoutData anchors;
    const auto anchor = [](const auto& align, double fitOffset, auto& start, auto& center, auto& end) {
        if (align) {
            // The alignment's numeric value is the index here, so this order must match the
            // enumeration: start, centre, end. `at` throws for a value beyond them. Only the
            // centre anchor takes the fit offset.
            const std::array sides{&start, &center, &end};
            auto* side = sides.at(static_cast<std::size_t>(align->value));
            *side = align->offset + (side == &center ? fitOffset : 0);
        }
    };
    anchor(_config->align.horizontal, _fitOffset.x, anchors.left, anchors.horizontalCenter, anchors.right);
    anchor(_config->align.vertical, _fitOffset.y, anchors.top, anchors.verticalCenter, anchors.bottom);
    setLayoutData(anchors);
}

void UIComponent::applyArrangement() {
    setLayout(makeLayout(*_config));
    // A null filter is not passed on, so a filter set earlier is kept.
    if (const auto filter = _config->getFragmentFilter()) {
        setFilter(filter);
    }
}

// Does nothing without a share or a parent. Otherwise the tighter axis decides: a room of 1000 by
// 600 for bounds of 500 by 400 with a share of 0.9 gives min(2, 1.5) * 0.9 = 1.35. This replaces
// the scale of both axes.
void UIComponent::setFitScreen() {
    if (_fitToScreen == 0 || !parent()) {
        return;
    }
    const Rectangle bounds = getBoundsInternal();
    const Size room = globalToLocalSize(*parent());
    const double scale = std::min(room.width / bounds.width, room.height / bounds.height) * _fitToScreen;
    if (isUsableScale(scale)) {
        // The offset is a quarter of what the bounds exceed the element's size by: bounds of 500
        // on a width of 400 give 25. It is kept for `applyAlignment`, so it must be set before
        // that runs.
        _fitOffset = Point{bounds.width - size().width, bounds.height - size().height} * 0.25;
        setScale(scale);
        invalidateParent();
    }
}

Size UIComponent::describedSizeOr(Size present) const {
    if (!_config) {
        return present;
    }
    // The comparison is also false for NaN, so an undescribed length falls back in the same way as
    // zero or a negative one.
    const auto either = [](double described, double other) { return described > 0 ? described : other; };
    return {either(_config->getWidth(parent()), present.width), either(_config->getHeight(parent()), present.height)};
}

// Unites the element's box with the boxes of its direct `UIComponent` children, without looking
// deeper or at the children's scales. A child 500 wide at the far edge of a width of 400 starts at
// -100, so the bounds become 500 wide.
Rectangle UIComponent::getBoundsInternal() const {
    const Size own = describedSizeOr(size());
    Rectangle bounds{0, 0, own.width, own.height};
    // Clipped children cannot show outside the box, so they do not count.
    if (clipContent()) {
        return bounds;
    }
    for (const auto& object : children()) {
        if (const auto* element = as<UIComponent>(object)) {
            const auto [width, height] = element->describedSizeOr({element->width(), element->height()});
            const UIAlignData align = element->_config ? element->_config->align : UIAlignData();
            bounds = bounds.united({alignedStart(align.horizontal, width, own.width),
                                    alignedStart(align.vertical, height, own.height), width, height});
        }
    }
    return bounds;
}

void UIComponent::onResize() {
    if (!_config || !parent()) {
        return;
    }
    const UIController& screen = UIController::inst();
    // The rectangle by bounds is the fallback, and one for the present orientation takes
    // precedence.
    std::optional<Rectangle> view = _config->viewRectByBounds;
    if (screen.isVertical() && _config->viewRectVertical) {
        view = _config->viewRectVertical;
    } else if (screen.isHorizontal() && _config->viewRectHorizontal) {
        view = _config->viewRectHorizontal;
    }
    // An empty rectangle would lead to a division by zero below.
    if (!view || view->isEmpty()) {
        return;
    }
    // The parent's layout would otherwise place the element again and undo the position set here.
    setIncludeInLayout(false);
    const Size room{std::trunc(parent()->width()), std::trunc(parent()->height())};
    const double scale = std::min(room.width / view->width, room.height / view->height);
    setScale(scale);
    // Puts the scaled centre of the rectangle on the parent's centre. For a parent of 1000 by 600
    // and a view of 500 by 400 at (100, 50), the scale is 1.5 and the centre (350, 250), so the
    // position is (500 - 525, 300 - 375) = (-25, -75).
    setPosition(Point{room.width / 2, room.height / 2} - view->center() * scale);
}

// Takes back the layout exclusion and the scale that `onResize` sets. The position stays until
// something else moves the element.
void UIComponent::resetOrientation() {
    setIncludeInLayout(!_config || _config->properties.readBoolean("includeInLayout", true));
    setScale(1);
}

} // namespace vavar
