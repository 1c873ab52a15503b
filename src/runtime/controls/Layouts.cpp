/*
 * Computes where items go and how much room they need, with the same steps for each kind of
 * layout: measure the items' upright boxes, settle the container's size, then move the boxes.
 * Sizes that the container was given win over the measured ones, but the returned size is what the
 * items need. The flow layouts calculate as if lines ran across and pass sizes and points through
 * oriented to serve columns too.
 */
#include "runtime/controls/Layouts.h"

#include "runtime/controls/Control.h"

namespace vavar {

namespace {

/// The item's box in its container, as if it were not turned.
Rectangle boxOf(const DisplayObject& item) {
    // The pivot comes off before scaling, as it is in the item's own units. An item 50 wide with
    // pivot 10, scale 2 and x 100 spans from (0 - 10) * 2 + 100 = 80 to 180.
    const Matrix upright = Matrix::translation(-item.pivotX(), -item.pivotY())
                               .then(Matrix::scaling(item.scaleX(), item.scaleY()))
                               .then(Matrix::translation(item.x(), item.y()));
    return item.boundsUnder(upright);
}

void moveBox(DisplayObject& item, Point topLeft) {
    // Moves by the difference between the boxes, which leaves the pivot's share of the position
    // intact: with x 100 and a box starting at 80, a wanted left of 0 gives x 20.
    item.setPosition(item.position() - boxOf(item).topLeft() + topLeft);
}

Size larger(Size a, Size b) {
    return {std::max(a.width, b.width), std::max(a.height, b.height)};
}

/// One axis of an item's anchors.
struct Anchors {
    std::optional<double> start;
    std::optional<double> center;
    std::optional<double> end;

    [[nodiscard]] double roomNeeded(double position, double length) const {
        if (start || end) {
            return start.value_or(0) + length + end.value_or(0);
        }
        // An item off centre needs its offset on both sides. A length of 40 at offset 10 needs 60,
        // where place puts it at (60 - 40) / 2 + 10 = 20, so it ends exactly at 60.
        return center ? length + 2 * std::abs(*center) : position + length;
    }

    [[nodiscard]] double place(double position, double length, double room) const {
        if (start) {
            return *start;
        }
        if (end) {
            return room - length - *end;
        }
        return center ? (room - length) / 2 + *center : position;
    }
};

std::pair<Anchors, Anchors> anchorsOf(const DisplayObject* item) {
    const auto* control = as<const Control>(item);
    // An object that is not a control has no anchors, and so keeps its position on both axes.
    const AnchorLayoutData data = control ? control->layoutData() : AnchorLayoutData();
    return {{data.left, data.horizontalCenter, data.right}, {data.top, data.verticalCenter, data.bottom}};
}

} // namespace

Size extentOf(Layout::Items items) {
    Size extent;
    for (const DisplayObject* item : items) {
        const Rectangle box = boxOf(*item);
        // The extent is measured from the container's origin, so an item at 30 with width 20 needs
        // 50, not 20.
        extent = larger(extent, {box.right(), box.bottom()});
    }
    return extent;
}

Size AnchorLayout::arrange(Items items, LayoutRoom room) const {
    Size needed;
    for (const DisplayObject* item : items) {
        const auto [across, down] = anchorsOf(item);
        const Rectangle box = boxOf(*item);
        needed = larger(needed, {across.roomNeeded(box.x, box.width), down.roomNeeded(box.y, box.height)});
    }
    // Placing needs the final size, which right and centre anchors count from, so all items are
    // measured before the first one moves.
    const Size size{room.width.value_or(needed.width), room.height.value_or(needed.height)};
    for (DisplayObject* item : items) {
        const auto [across, down] = anchorsOf(item);
        if (across.start && across.end) {
            // In a container 200 wide, a left of 10 and a right of 20 leave the item 170.
            item->setWidth(size.width - *across.start - *across.end);
        }
        if (down.start && down.end) {
            item->setHeight(size.height - *down.start - *down.end);
        }
        // Measured again, since stretching may have changed the box.
        const Rectangle box = boxOf(*item);
        moveBox(*item, {across.place(box.x, box.width, size.width), down.place(box.y, box.height, size.height)});
    }
    return needed;
}

Size FlowLayout::padded(Size content) const {
    return {content.width + padding.left + padding.right, content.height + padding.top + padding.bottom};
}

Rectangle FlowLayout::placeOf(Size content, LayoutRoom room) const {
    const Size needed = padded(content);
    // The alignment only shares out what is left inside the padding. A width of 100 with padding
    // 10 and 20 leaves 70, so content of 40 has 30 to spare. On a side without a given length
    // nothing is left over.
    const Rectangle inside =
        Rectangle::fromEdges(padding.left, padding.top, room.width.value_or(needed.width) - padding.right,
                             room.height.value_or(needed.height) - padding.bottom);
    const Point corner = alignedIn(inside, content);
    return {corner.x, corner.y, content.width, content.height};
}

Point FlowLayout::alignedIn(const Rectangle& area, Size size) const {
    return {area.x + alignedOffset(horizontalAlign, area.width - size.width),
            area.y + alignedOffset(verticalAlign, area.height - size.height)};
}

Size LinearLayout::arrange(Items items, LayoutRoom room) const {
    // Starting one gap short makes up for the gap added with every item: three items of 20 with
    // gap 5 come to -5 + 3 * 25 = 70.
    Size line{items.empty() ? 0 : -gap, 0};
    for (const DisplayObject* item : items) {
        const Size size = oriented(boxOf(*item).size());
        line = {line.width + gap + size.width, std::max(line.height, size.height)};
    }
    Point corner = placeOf(oriented(line), room).topLeft();
    for (DisplayObject* item : items) {
        const Size size = boxOf(*item).size();
        const double length = oriented(size).width;
        // The slot is as long as the item but as thick as the line, so here the alignment acts
        // across the line only.
        const Size slot = oriented(Size{length, line.height});
        moveBox(*item, alignedIn({corner.x, corner.y, slot.width, slot.height}, size));
        corner = corner + oriented(Point{length + gap, 0});
    }
    return padded(oriented(line));
}

Size TiledLayout::arrange(Items items, LayoutRoom room) const {
    // Without items the count per line could be zero, and the divisions below would have no
    // result.
    if (items.empty()) {
        return padded({});
    }
    Size tile;
    for (const DisplayObject* item : items) {
        tile = larger(tile, boxOf(*item).size());
    }
    if (useSquareTiles) {
        // Both sides take the longer one: 30 by 20 becomes 30 by 30.
        tile = larger(tile, {tile.height, tile.width});
    }
    const Size step = oriented(Size{tile.width + gap, tile.height + gap});
    const auto count = static_cast<double>(items.size());
    double perLine = count;
    if (const auto length = oriented(room).width; length && step.width > 0) {
        // The last tile needs no gap after it, so one gap is added to the room: 100 with tiles of
        // 30 and gap 5 fits (100 + 5) / 35 = 3. A room too short for a single tile still gets one
        // to a line, and without a given length all items share one line.
        perLine = std::max(1.0, std::floor((*length - oriented(padded({})).width + gap) / step.width));
    }
    const Size block = oriented(Size{perLine * step.width - gap, std::ceil(count / perLine) * step.height - gap});
    const Point corner = placeOf(block, room).topLeft();
    double index = 0;
    for (DisplayObject* item : items) {
        // With three to a line, index 4 is the second tile of the second line.
        const Point cell =
            oriented(Point{std::fmod(index, perLine) * step.width, std::floor(index / perLine) * step.height});
        const Size size = boxOf(*item).size();
        moveBox(*item, corner + cell + Point{tile.width - size.width, tile.height - size.height} * 0.5);
        ++index;
    }
    return padded(block);
}

} // namespace vavar
