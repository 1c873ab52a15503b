#pragma once

#include "gamePrototype/modules/level/view/item/BaseItem.h"
#include "gamePrototype/modules/level/view/item/SelectionFrame.h"

namespace vavar::match3 {

/// The diamond that has to be brought down to an exit: a still picture.
class IngredientItem final : public BaseItem {
public:
    void init(const Item& item, DisplayObjectContainer& counterContainer) override {
        BaseItem::init(item, counterContainer);
        addImage("almaz", {38, 38}, {0.5, 0.5});
        addChild(_selection);
    }

    void setSelection() override { _selection->show(); }
    void removeSelection() override { _selection->hide(); }

private:
    Ref<SelectionFrame> _selection = make<SelectionFrame>(Rectangle{0, 0, 70, 70}, Rectangle{3, 3, 64, 64});
};

} // namespace vavar::match3
