#pragma once

#include "runtime/controls/Control.h"
#include "runtime/controls/Layouts.h"

namespace vavar {

/// A control whose children are placed by an exchangeable layout. Without one they stay where
/// they were put.
class LayoutGroup : public Control {
public:
    [[nodiscard]] Layout* layout() const { return _layout; }
    void setLayout(Layout* layout);
    /// Asks for a new arrangement after a change that the group cannot notice, such as a child's scale.
    void readjustLayout() { invalidate(); }

    /// Is stretched over the whole group, behind its children, and makes all of it take touches.
    void setBackgroundSkin(DisplayObject* skin);

    void addChildAt(DisplayObject* child, int index) override;
    Ref<DisplayObject> removeChildAt(int index, bool dispose = false) override;
    void setChildIndex(DisplayObject* child, int index) override;

    void render(Painter& painter) override;

protected:
    Size arrange() override;
    [[nodiscard]] DisplayObject* objectAt(Point point) override;

private:
    Ref<Layout> _layout;
    Ref<DisplayObject> _backgroundSkin;
};

} // namespace vavar
