#pragma once

#include "runtime/display/DisplayObject.h"

namespace vavar {

/// A display object that holds others and draws them from the first to the last. Every way of
/// adding a child goes through `addChildAt`, and every way of removing one through `removeChildAt`.
class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    /// A child that is here already only moves to the top, with no events.
    virtual void addChild(DisplayObject* child) { addChildAt(child, numChildren()); }
    virtual void addChildAt(DisplayObject* child, int index);
    /// Makes a child and adds it: `auto icon = addNew<Image>(texture);`
    template <class T, class... Args>
    Ref<T> addNew(Args&&... args) {
        Ref<T> child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// Does nothing if the object is not a child.
    void removeChild(DisplayObject* child, bool dispose = false);
    virtual Ref<DisplayObject> removeChildAt(int index, bool dispose = false);
    void removeChildren(bool dispose = false);

    [[nodiscard]] int numChildren() const { return static_cast<int>(_children.size()); }
    /// Walk a copy if the children may change meanwhile.
    [[nodiscard]] const std::vector<Ref<DisplayObject>>& children() const { return _children; }
    [[nodiscard]] DisplayObject* getChildAt(int index) const;
    [[nodiscard]] virtual DisplayObject* getChildByName(std::string_view name) const;
    /// -1 if the object is not a child.
    [[nodiscard]] int getChildIndex(const DisplayObject* child) const;

    virtual void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* first, DisplayObject* second);
    /// Children that compare equal keep their order.
    virtual void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& isBelow);

    /// Sends an event to the container and all its descendants, parents first.
    void broadcastEvent(Event& event);
    void broadcastEvent(Event&& event) { broadcastEvent(event); }

    /// A touch group is itself the target of the touches on its children.
    [[nodiscard]] bool touchGroup() const { return _touchGroup; }
    void setTouchGroup(bool group) { _touchGroup = group; }

    /// Confines drawing, touches and bounds to a rectangle in the container's own units.
    [[nodiscard]] const std::optional<Rectangle>& clipRect() const { return _clipRect; }
    void setClipRect(const std::optional<Rectangle>& clip) { _clipRect = clip; }

    /// A container's bounds are those of all its children, visible or not. One with a size of its
    /// own overrides `boundsUnder`.
    [[nodiscard]] Rectangle localBounds() const override { return boundsUnder({}); }
    [[nodiscard]] Rectangle boundsUnder(const Matrix& matrix) const override;
    [[nodiscard]] Rectangle drawnBoundsUnder(const Matrix& matrix) const override;
    /// The box around the children, whatever the clip rectangle hides.
    [[nodiscard]] Rectangle childrenBoundsUnder(const Matrix& matrix) const;

    void render(Painter& painter) override;

protected:
    /// Disposes the children.
    void onDispose() override;
    /// A child has begun or stopped listening for some type of event.
    virtual void onChildListenersChanged(DisplayObject& /*child*/) {}
    [[nodiscard]] DisplayObject* objectAt(Point point) override;
    /// What a touch at that point of the container meets of this child, or the container itself
    /// if it is a touch group; null if it meets nothing.
    [[nodiscard]] DisplayObject* childAt(DisplayObject& child, Point point);

private:
    friend class DisplayObject;

    void collectTree(std::vector<Ref<DisplayObject>>& objects) override;
    void collectListeners(std::string_view type, std::vector<Ref<EventDispatcher>>& listeners) override;
    static void setStageOfTree(DisplayObject& root, Stage* stage);
    static void announceStage(DisplayObject& root, bool entered);
    void moveChild(int from, int to);
    [[nodiscard]] Rectangle clipped(const Rectangle& bounds, const Matrix& matrix) const;

    std::vector<Ref<DisplayObject>> _children;
    std::optional<Rectangle> _clipRect;
    bool _touchGroup = false;
};

} // namespace vavar
