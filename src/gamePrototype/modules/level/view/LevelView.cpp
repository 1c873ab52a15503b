/*
 * Builds the sprites of cells and items, spreads them over the layers and indexes them in two
 * maps, by cell and by item id. Lookup, removal and disposal go through these maps and not through
 * the display tree, since an item may have been lifted into the overlay, outside this sprite.
 */
#include "gamePrototype/modules/level/view/LevelView.h"

#include "gamePrototype/modules/level/view/BoardGeometry.h"
#include "gamePrototype/modules/level/view/BorderTiles.h"
#include "gamePrototype/modules/level/view/item/AlienItem.h"
#include "gamePrototype/modules/level/view/item/IngredientItem.h"
#include "runtime/display/GlowFilter.h"

namespace vavar::match3 {

namespace {

constexpr Glow SHADOW{.alpha = 0.5, .blur = {6, 6, 2}};
constexpr double SHADOW_DISTANCE = 4;
constexpr double SHADOW_ANGLE = 45;
/// On the border under the cell, where no item covers it.
constexpr Point EXIT_MARK{CELL_SIZE / 2, CELL_SIZE + 5};

std::string backgroundOf(const Cell& cell, bool lightSkin) {
    // A grayed cell with the light skin gives "cell_light_gray", a plain dark one "cell_dark".
    return fmt::format("cell_{}{}", lightSkin ? "light" : "dark", cell.grayed ? "_gray" : "");
}

template <class Views>
void disposeAll(Views& views) {
    // The map is emptied before the first view is disposed of, so a lookup made during disposal
    // finds nothing and cannot disturb the loop.
    for (const auto& [key, view] : std::exchange(views, {})) {
        view->dispose();
    }
}

} // namespace

void LevelView::onCreate() {
    BaseSprite::onCreate();
    setName(std::string(NAME));
    _backFonContainer->setTouchable(false);
    _backFonContainer->setFilter(make<DropShadowFilter>(SHADOW, SHADOW_DISTANCE, SHADOW_ANGLE));
    // This layer lies above the items and would otherwise catch the touches meant for them.
    _cellAfterContainer->setTouchable(false);
}

void LevelView::onDispose() {
    removeAllItem();
    removeAllCells();
    // The overlay belongs to the level frame, so only its children are disposed of. It is null if
    // createOverholder was never called.
    if (const auto overlay = std::exchange(_afterItemContainer, nullptr)) {
        overlay->removeChildren(true);
    }
    BaseSprite::onDispose();
}

CellView* LevelView::addCell(const Cell& cell, bool lightSkin, std::optional<int> borderCode, Color borderColor) {
    const Point corner = cornerOf(cell.getPoint());
    const Ref<Sprite> companion = _cellAfterContainer->addNew<Sprite>();
    companion->setPosition(corner);
    // A cell with a block goes into the layer above the items, any other into the one below them.
    const auto view = (cell.blockGraphicId == Cell::NO_BLOCK ? _cellContainer : _blockContainer)->addNew<CellView>();
    view->setPosition(corner);
    view->init(cell, *companion);

    if (borderCode) {
        const Ref<Image> tile = makeBorderTile(*borderCode, cell.getPoint());
        tile->setColor(borderColor);
        _backFonContainer->addChild(tile);
    }
    if (!cell.isNone()) {
        _fonContainer->addImage(backgroundOf(cell, lightSkin), corner);
    }
    if (cell.exit) {
        _fonContainer->addImage("cell_exit", corner + EXIT_MARK, {0.5, 0.5});
    }
    return _hashCell[{cell.indexX, cell.indexY}] = view;
}

BaseItem* LevelView::addItem(const Item& item) {
    Ref<BaseItem> view;
    if (item.isIngredient()) {
        // Their picture is on another page than the clips, so they are kept together, in one batch.
        view = make<IngredientItem>();
        _itemContainer->addChildAt(view, 0);
    } else if (item.graphicId != NO_COLOR || item.action != ItemAction::NONE) {
        view = _itemContainer->addNew<AlienItem>();
    } else {
        // Nothing enters `_hash` here, so getItem returns null for this id as well.
        return nullptr;
    }
    view->setPosition(cornerOf(item.getPoint()));
    view->init(item, *_counterContainer);
    return _hash[item.id] = view;
}

CellView* LevelView::getCell(CellPoint cell) const {
    const auto found = _hashCell.find({cell.x, cell.y});
    return found == _hashCell.end() ? nullptr : found->second.get();
}

BaseItem* LevelView::getItem(int id) const {
    const auto found = _hash.find(id);
    return found == _hash.end() ? nullptr : found->second.get();
}

Ref<BaseItem> LevelView::removeItem(int id, bool dispose) {
    // This reference keeps the view alive once the map has let go of it; with `dispose` false the
    // caller receives it still usable.
    Ref<BaseItem> view = getItem(id);
    if (view) {
        _hash.erase(id);
        view->removeFromParent(dispose);
    }
    return view;
}

void LevelView::removeAllItem() {
    disposeAll(_hash);
}

void LevelView::removeAllCells() {
    disposeAll(_hashCell);
}

} // namespace vavar::match3
