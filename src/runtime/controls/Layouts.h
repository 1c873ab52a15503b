#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/text/Alignment.h"

#include <span>

namespace vavar {

/// The size that a container was given. It takes what its items need on a side that has none.
struct LayoutRoom {
    std::optional<double> width;
    std::optional<double> height;
};

/// A way of placing the items of a container. Hidden items keep their room.
class Layout : public Object {
public:
    using Items = std::span<DisplayObject* const>;

    /// Moves the items and returns the size that they need.
    virtual Size arrange(Items items, LayoutRoom room) const = 0;
};

/// Puts each item where its `AnchorLayoutData` says. An axis without an anchor is left alone, and
/// an item that is anchored to two opposite edges is stretched between them.
class AnchorLayout final : public Layout {
public:
    Size arrange(Items items, LayoutRoom room) const override;
};

struct Padding {
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;
};

/// What the layouts that line items up have in common. After changing one that is in use, call
/// `readjustLayout` of its group.
class FlowLayout : public Layout {
public:
    double gap = 0;
    Padding padding;
    HAlign horizontalAlign = HAlign::left;
    VAlign verticalAlign = VAlign::top;

protected:
    explicit FlowLayout(bool runsAcross) : _runsAcross(runsAcross) {}

    [[nodiscard]] Size padded(Size content) const;
    /// Where the alignments put a block of that size.
    [[nodiscard]] Rectangle placeOf(Size content, LayoutRoom room) const;
    [[nodiscard]] Point alignedIn(const Rectangle& area, Size size) const;

    /// Swaps the axes of a layout that runs downwards, so that one routine serves both directions.
    template <class Pair>
    [[nodiscard]] Pair oriented(Pair pair) const {
        const auto [first, second] = pair;
        return _runsAcross ? pair : Pair{second, first};
    }

private:
    bool _runsAcross;
};

class LinearLayout : public FlowLayout {
public:
    using FlowLayout::FlowLayout;

    Size arrange(Items items, LayoutRoom room) const override;
};

class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(true) {}
};

class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(false) {}
};

/// Centres each item in a tile as large as the largest, with as many tiles to a line as fit.
class TiledLayout : public FlowLayout {
public:
    using FlowLayout::FlowLayout;

    Size arrange(Items items, LayoutRoom room) const override;

    bool useSquareTiles = true;
    /// Only a container that makes its items on demand would place them differently for it.
    bool useVirtualLayout = true;
};

class TiledRowsLayout final : public TiledLayout {
public:
    TiledRowsLayout() : TiledLayout(true) { horizontalAlign = HAlign::center; }
};

class TiledColumnsLayout final : public TiledLayout {
public:
    TiledColumnsLayout() : TiledLayout(false) { horizontalAlign = HAlign::center; }
};

/// The size that reaches the right and bottom edges of items that stay where they are.
[[nodiscard]] Size extentOf(Layout::Items items);

} // namespace vavar
