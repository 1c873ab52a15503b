#pragma once

#include "runtime/base/Clock.h"
#include "runtime/controls/LayoutGroup.h"
#include "runtime/input/Gesture.h"

#include <map>

namespace vavar {

class List;
class WheelEvent;

/// What a row of a list is, besides a display object.
class IListItemRenderer {
public:
    virtual ~IListItemRenderer() = default;

    /// A row is used again when the items change, so these may be called many times.
    virtual void setOwner(List* /*owner*/) {}
    virtual void setIndex(int /*index*/) {}
    virtual void setData(Object* item) = 0;
};

/// A column with a row for each item. It is as high as its rows up to a maximum, and beyond that
/// scrolls by finger, with inertia, and by the wheel. Only the rows in view are made: they are as
/// high as one another, and one that scrolls out of view is given the item that scrolls in.
class List final : public Control {
public:
    /// Makes a row, which must be an `IListItemRenderer`.
    using RowFactory = std::function<Ref<DisplayObject>()>;
    using Items = std::vector<Ref<Object>>;

    explicit List(RowFactory makeRow) : _makeRow(std::move(makeRow)) {}

    [[nodiscard]] const Items& dataProvider() const { return _items; }
    /// Takes any range of objects, and keeps the scroll position as far as it can.
    void setDataProvider(const auto& items) {
        _items.assign(std::begin(items), std::end(items));
        fillRows();
    }

    void setGap(double gap);
    void setMaxHeight(double height);

    [[nodiscard]] double verticalScrollPosition() const { return _position; }
    [[nodiscard]] double maxVerticalScrollPosition() const;
    /// Both keep within the ends of the list.
    void setVerticalScrollPosition(double position);
    void scrollToPosition(double position, Seconds duration);

protected:
    void onCreate() override;
    Size arrange() override;
    [[nodiscard]] DisplayObject* objectAt(Point point) override;

private:
    void fillRows();
    void showFrom(double position, double viewHeight);
    [[nodiscard]] double contentHeight() const;
    /// A row of the item, made or taken from those out of view, and placed.
    void showRow(int index);
    void bind(DisplayObject& row, int index);
    void measureRows();
    void stopScrolling();

    void onTouch(TouchEvent& event);
    void onWheel(WheelEvent& event);
    void onDragBegan();
    void onDragChanged();
    void onDragEnded();
    void coast(Seconds elapsed);

    RowFactory _makeRow;
    Items _items;
    Ref<LayoutGroup> _rows;
    /// The rows in view by the index of their item, and those out of view, hidden.
    std::map<int, Ref<DisplayObject>> _shown;
    std::vector<Ref<DisplayObject>> _spare;
    Size _rowSize;
    double _gap = 0;
    Ref<TransformGesture> _drag;
    std::optional<double> _maxHeight;
    double _position = 0;
    /// In units a second.
    double _speed = 0;
    Seconds _draggedAt = 0;
    Timer _coasting;
};

} // namespace vavar
