/*
 * Hands the children to the current layout whenever Control asks for an arrangement, and marks the
 * group after each change to the child list. The background skin stays outside that list: it is
 * sized and drawn in render and is never an item of the layout.
 */
#include "runtime/controls/LayoutGroup.h"

#include "runtime/display/Painter.h"

namespace vavar {

void LayoutGroup::setLayout(Layout* layout) {
    if (layout != _layout) {
        _layout = layout;
        invalidate();
    }
}

void LayoutGroup::setBackgroundSkin(DisplayObject* skin) {
    _backgroundSkin = skin;
}

void LayoutGroup::addChildAt(DisplayObject* child, int index) {
    // Holds the group until invalidate has run, even if the change of children drops the last
    // other reference to it.
    const Ref self(this);
    Control::addChildAt(child, index);
    invalidate();
}

Ref<DisplayObject> LayoutGroup::removeChildAt(int index, bool dispose) {
    const Ref self(this);
    Ref<DisplayObject> child = Control::removeChildAt(index, dispose);
    invalidate();
    return child;
}

void LayoutGroup::setChildIndex(DisplayObject* child, int index) {
    Control::setChildIndex(child, index);
    invalidate();
}

void LayoutGroup::render(Painter& painter) {
    if (_backgroundSkin) {
        // Asking for the size arranges the group first if it is marked, so the skin fits the
        // current content.
        _backgroundSkin->setSize(size().width, size().height);
        painter.draw(*_backgroundSkin);
    }
    Control::render(painter);
}

Size LayoutGroup::arrange() {
    std::vector<DisplayObject*> items;
    items.reserve(children().size());
    for (const auto& child : children()) {
        // Objects that are not controls have no flag to opt out with, so they always take part.
        if (const auto* control = as<Control>(child); !control || control->includeInLayout()) {
            items.push_back(child);
        }
    }
    return _layout ? _layout->arrange(items, {explicitWidth(), explicitHeight()}) : extentOf(items);
}

DisplayObject* LayoutGroup::objectAt(Point point) {
    DisplayObject* hit = Control::objectAt(point);
    return !hit && _backgroundSkin && localBounds().contains(point) ? this : hit;
}

} // namespace vavar
