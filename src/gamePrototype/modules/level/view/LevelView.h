#pragma once

#include "gamePrototype/modules/level/view/CellView.h"
#include "gamePrototype/modules/level/view/StaticLayer.h"
#include "gamePrototype/modules/level/view/item/BaseItem.h"

#include <map>

namespace vavar::match3 {

/// The board on the screen: a stack of layers, from the border up to the counter labels, and the
/// means to find the view of a cell or an item in them. Floating texts are added on top of it.
class LevelView final : public BaseSprite {
public:
    /// The name by which tools find the board on the stage.
    static constexpr std::string_view NAME = "board";

    /// The level frame's layer above the HUD, into which things fly off the board.
    void createOverholder(DisplayObjectContainer* container) { _afterItemContainer = container; }
    [[nodiscard]] DisplayObjectContainer& afterItemContainer() const { return *_afterItemContainer; }
    /// Moves an item into that layer, under the trails: mixed with them, each would cost a draw call.
    void liftItem(BaseItem& item) { _afterItemContainer->addChildAt(&item, 0); }

    [[nodiscard]] DisplayObjectContainer& counterContainer() const { return *_counterContainer; }
    /// Above the other layers, for bursts and trails.
    [[nodiscard]] DisplayObjectContainer& effectContainer() const { return *_effectContainer; }

    CellView* addCell(const Cell& cell, bool lightSkin, std::optional<int> borderCode, Color borderColor);
    /// To be called once every cell has been added.
    void flattenGround() { _ground->flatten(); }
    /// Null for an item that has no look: a gem without a colour.
    BaseItem* addItem(const Item& item);

    /// Null if there is none. The view of an item that has left the board stays until it has faded.
    [[nodiscard]] CellView* getCell(CellPoint cell) const;
    [[nodiscard]] BaseItem* getItem(int id) const;
    [[nodiscard]] std::size_t numItems() const { return _hash.size(); }

    Ref<BaseItem> removeItem(int id, bool dispose = true);
    void removeAllItem();
    void removeAllCells();

private:
    void onCreate() override;
    void onDispose() override;

    Ref<StaticLayer> _ground = addNew<StaticLayer>();
    Ref<Sprite> _backFonContainer = _ground->addNew<Sprite>();
    Ref<BaseSprite> _fonContainer = _ground->addNew<BaseSprite>();
    Ref<Sprite> _cellContainer = addNew<Sprite>();
    Ref<Sprite> _itemContainer = addNew<Sprite>();
    Ref<Sprite> _blockContainer = addNew<Sprite>();
    Ref<Sprite> _cellAfterContainer = addNew<Sprite>();
    Ref<Sprite> _counterContainer = addNew<Sprite>();
    Ref<Sprite> _effectContainer = addNew<Sprite>();
    Ref<DisplayObjectContainer> _afterItemContainer;

    std::map<int, Ref<BaseItem>> _hash;
    std::map<std::pair<int, int>, Ref<CellView>> _hashCell;
};

} // namespace vavar::match3
