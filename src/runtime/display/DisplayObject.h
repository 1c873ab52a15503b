#pragma once

#include "runtime/base/EventDispatcher.h"
#include "runtime/base/Timer.h"
#include "runtime/display/DisplayEvent.h"
#include "runtime/display/Paint.h"
#include "runtime/display/Transform.h"

#include <optional>

namespace vavar {

class DisplayObjectContainer;
class Filter;
class Painter;
class Stage;

/// How an object presents itself to a tool that reads the screen.
struct Description {
    /// Its own name, and whatever else it goes by: a button's action, a dialog's key.
    std::vector<std::string> names;
    std::optional<std::string> text;
};

/// Anything that can stand on the stage. A new kind overrides `localBounds` and `render`.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    /// Leaves the parent, runs `onDispose`, and ends the object's listeners, timers and tweens.
    /// It does nothing the second time.
    void dispose();
    [[nodiscard]] bool isDisposed() const { return _disposed; }

    [[nodiscard]] const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    /// An override calls this one and adds its own names or text.
    virtual void describe(Description& description) const;

    [[nodiscard]] DisplayObjectContainer* parent() const { return _parent; }
    /// Null while the object is not on one.
    [[nodiscard]] Stage* stage() const { return _stage; }
    /// True for the object itself and for its descendants.
    [[nodiscard]] bool contains(const DisplayObject* object) const;
    void removeFromParent(bool dispose = false);

    [[nodiscard]] double x() const { return pose().x; }
    [[nodiscard]] double y() const { return pose().y; }
    [[nodiscard]] Point position() const { return {x(), y()}; }
    virtual void setX(double x) { _transform.editPose().x = x; }
    virtual void setY(double y) { _transform.editPose().y = y; }
    void setPosition(Point position);
    void setPosition(double x, double y) { setPosition({x, y}); }

    [[nodiscard]] double scaleX() const { return pose().scaleX; }
    [[nodiscard]] double scaleY() const { return pose().scaleY; }
    [[nodiscard]] double scale() const { return scaleX(); }
    virtual void setScaleX(double scale) { _transform.editPose().scaleX = scale; }
    virtual void setScaleY(double scale) { _transform.editPose().scaleY = scale; }
    void setScale(double scale);

    [[nodiscard]] double pivotX() const { return pose().pivotX; }
    [[nodiscard]] double pivotY() const { return pose().pivotY; }
    virtual void setPivotX(double x) { _transform.editPose().pivotX = x; }
    virtual void setPivotY(double y) { _transform.editPose().pivotY = y; }
    void setPivot(double x, double y);
    /// Puts the pivot at those fractions of the object's own bounds.
    void alignPivot(double across = 0.5, double down = 0.5);

    /// Angles are radians, clockwise.
    [[nodiscard]] double rotation() const { return pose().rotation; }
    [[nodiscard]] double skewX() const { return pose().skewX; }
    [[nodiscard]] double skewY() const { return pose().skewY; }
    void setRotation(double angle) { _transform.editPose().rotation = angle; }
    void setSkewX(double angle) { _transform.editPose().skewX = angle; }
    void setSkewY(double angle) { _transform.editPose().skewY = angle; }

    /// From the object's units to its parent's. Setting it is cheap, and zeroes the pivot.
    [[nodiscard]] const Matrix& transformationMatrix() const { return _transform.matrix(); }
    void setTransformationMatrix(const Matrix& matrix) { _transform.setMatrix(matrix); }
    /// From the object's units to another's. Null stands for the space that the whole tree is in.
    [[nodiscard]] Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    [[nodiscard]] Point localToGlobal(Point point) const;
    [[nodiscard]] Point globalToLocal(Point point) const;

    /// The size as the parent sees it. Unless overridden, setting it changes the scale.
    [[nodiscard]] virtual double width() const { return bounds().width; }
    [[nodiscard]] virtual double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    /// The box around the object in its parent's units, or in another object's.
    [[nodiscard]] Rectangle bounds() const { return boundsUnder(transformationMatrix()); }
    [[nodiscard]] Rectangle getBounds(const DisplayObject* targetSpace) const;
    /// The box around the object in its own units.
    [[nodiscard]] virtual Rectangle localBounds() const = 0;
    /// The box around the object once the matrix has mapped it.
    [[nodiscard]] virtual Rectangle boundsUnder(const Matrix& matrix) const;
    /// The same for all that it draws, which may reach beyond its bounds. Masks and filters use it.
    [[nodiscard]] virtual Rectangle drawnBoundsUnder(const Matrix& matrix) const { return boundsUnder(matrix); }

    /// An object with alpha 0 is not drawn but takes touches; an invisible one does neither.
    [[nodiscard]] double alpha() const { return _alpha; }
    virtual void setAlpha(double alpha) { _alpha = alpha > 0 ? std::min(alpha, 1.0) : 0; }
    [[nodiscard]] bool visible() const { return _visible; }
    virtual void setVisible(bool visible) { _visible = visible; }
    [[nodiscard]] bool hasVisibleArea() const;

    [[nodiscard]] BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode) { _blendMode = mode; }
    [[nodiscard]] Filter* filter() const { return _filter; }
    void setFilter(Filter* filter);
    /// The object shows only as far as its mask is opaque. The mask has no parent and stands in
    /// the object's own units. An upright `Quad` is the cheapest; any other is a pixel mask.
    [[nodiscard]] DisplayObject* mask() const { return _mask; }
    void setMask(DisplayObject* mask) { _mask = mask; }

    [[nodiscard]] bool touchable() const { return _touchable; }
    virtual void setTouchable(bool touchable) { _touchable = touchable; }
    [[nodiscard]] bool useHandCursor() const { return _useHandCursor; }
    void setUseHandCursor(bool use) { _useHandCursor = use; }

    /// The topmost object that takes a touch at a point given in this object's units, or null.
    [[nodiscard]] DisplayObject* hitTest(Point point);

    /// Draws the object in its own units. Only `Painter::draw` and overrides call it.
    virtual void render(Painter& painter) = 0;

protected:
    /// Releases what the object holds. An override ends by calling its base's.
    virtual void onDispose();
    /// `hitTest` for an object that is known to be visible, touchable and not masked there.
    [[nodiscard]] virtual DisplayObject* objectAt(Point point);

    [[nodiscard]] EventDispatcher* eventParent() const override;
    void onListenersChanged() override;

private:
    friend class DisplayObjectContainer;
    friend class Stage;

    [[nodiscard]] const Pose& pose() const { return _transform.pose(); }
    /// Adds the object and its descendants to the list, parents first.
    virtual void collectTree(std::vector<Ref<DisplayObject>>& objects) { objects.emplace_back(this); }
    /// Adds those of them that listen to that type, in the same order.
    virtual void collectListeners(std::string_view type, std::vector<Ref<EventDispatcher>>& listeners) {
        if (hasEventListener(type)) {
            listeners.emplace_back(this);
        }
    }
    void onFrame(Seconds elapsed);

    Transform _transform;
    double _alpha = 1;
    DisplayObjectContainer* _parent = nullptr;
    Stage* _stage = nullptr;
    Ref<Filter> _filter;
    Ref<DisplayObject> _mask;
    std::string _name;
    Timer _enterFrame;
    BlendMode _blendMode = BlendMode::inherit;
    bool _visible = true;
    bool _touchable = true;
    bool _useHandCursor = false;
    bool _disposed = false;
    /// Set while the object hears that it is being removed.
    bool _leaving = false;
    /// Whether the last that it heard of the stage was that it had entered.
    bool _announcedOnStage = false;
};

} // namespace vavar
