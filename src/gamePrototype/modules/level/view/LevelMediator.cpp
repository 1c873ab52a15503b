/*
 * Carries model logs to the board and touches back as events on the level's dispatcher. Logs that
 * already exist at start go through the same path as later ones, and creating the level also
 * places the board. A tap goes to the active booster if there is one; otherwise it selects,
 * deselects or, next to the selected item, asks for a swap, as a swipe does at once.
 */
#include "gamePrototype/modules/level/view/LevelMediator.h"

#include "gamePrototype/ProjectRoot.h"
#include "gamePrototype/display/ModuleDisplay.h"
#include "gamePrototype/modules/level/LevelConfig.h"
#include "gamePrototype/modules/level/events/LevelEvent.h"
#include "gamePrototype/modules/level/view/BoardGeometry.h"
#include "gamePrototype/modules/level/view/LevelCreator.h"
#include "gamePrototype/modules/level/view/item/ItemEvent.h"

namespace vavar::match3 {

namespace {

/// A landscape area that is narrower than this, and high enough, counts as this wide.
constexpr double LANDSCAPE_WIDTH = 1024;

/// `NONE` unless the two are neighbours.
Direction directionBetween(CellPoint from, CellPoint to) {
    for (const Direction direction : {Direction::LEFT, Direction::RIGHT, Direction::BOTTOM, Direction::TOP}) {
        if (from + *getOffset(direction) == to) {
            return direction;
        }
    }
    return Direction::NONE;
}

/// Empty for a regime that takes no tap.
std::string_view boosterEventOf(Regime regime) {
    switch (regime) {
    case Regime::REMOVE_LINE:
        return LevelEvent::BOOSTER_REMOVE_LINE;
    case Regime::REMOVE_ITEM:
        return LevelEvent::BOOSTER_REMOVE_ITEM;
    case Regime::MAGNIT:
        return LevelEvent::BOOSTER_MAGNIT;
    default:
        return {};
    }
}

} // namespace

LevelMediator* LevelMediator::current() {
    const BaseContext* level = ProjectRoot::inst().module(Modules::LEVEL);
    return level ? as<LevelMediator>(level->contextView()) : nullptr;
}

// The animator is built from `*_view` and `_model`, so both must stay declared before it in the
// class.
LevelMediator::LevelMediator(ModuleDisplay& display, BaseContext& context)
    : ModuleMediator(display, context),
      _model(context.config<LevelConfig>().model),
      _animator(*_view, _model, display, context.config<LevelConfig>().clock) {}

void LevelMediator::initialize() {
    contextView().addChild(_view);
    // The overlay must be set before the logs are replayed, because CREATE_LEVEL leads to
    // placeBoard, which dereferences it.
    _view->createOverholder(display().getOverholder());
    _view->addEventListener(ItemEvent::TARGET_TAP, {this, &LevelMediator::onTap});
    _view->addEventListener(ItemEvent::DIRECTION, {this, &LevelMediator::onSwipe});
    _view->addEventListener(TouchEvent::TOUCH, {this, &LevelMediator::onTouch});
    display().getGamePlaceholder()->addEventListener(Event::RESIZE, {this, &LevelMediator::placeBoard});
    context().eventDispatcher().addEventListener(LevelEvent::SELECTION_CLEAR, {this, &LevelMediator::clearSelection});

    _model.logger.addSignal.add({this, &LevelMediator::onLog});
    for (const Log& log : _model.logger) {
        onLog(log);
    }
}

void LevelMediator::destroy() {
    _currentItem = nullptr;
    _animator.destroy();
    // The placeholder belongs to the display, not to this view, so its listener has to be taken
    // off here.
    display().getGamePlaceholder()->removeEventListenersOf(this);
}

void LevelMediator::onLog(const Log& log) {
    if (log.type == LogType::CREATE_LEVEL) {
        LevelCreator(*_view, _model).execute();
        // The board's size comes from the model, and no RESIZE need follow the creation, so it is
        // placed here too.
        placeBoard();
    } else {
        _animator.execute(log);
    }
}

Point LevelMediator::placement(Size area, Size board, bool portrait) {
    const bool widen = !portrait && area.width / LANDSCAPE_WIDTH < area.height / board.width;
    // Widening keeps the proportions. With an area of 800 x 600 and a board of 640 x 640, 0.78 is
    // less than 0.94, so the area becomes 1024 x 768 and the corner (192, 64). The check for a
    // positive width prevents a division by zero.
    if (widen && area.width > 0 && area.width < LANDSCAPE_WIDTH) {
        area = {LANDSCAPE_WIDTH, LANDSCAPE_WIDTH * area.height / area.width};
    }
    return {std::trunc((area.width - board.width) / 2), std::trunc((area.height - board.height) / 2)};
}

void LevelMediator::placeBoard() {
    const Size area = display().getGamePlaceholder()->localBounds().size();
    const Size board{_model.width * CELL_SIZE, _model.height * CELL_SIZE};
    const Point corner = placement(area, board, display().frame().isPortrait());
    _view->setPosition(corner);
    // Both get the same corner, so an item lifted into the overlay can keep its board coordinates.
    _view->afterItemContainer().setPosition(corner);
}

void LevelMediator::onTap(const ItemEvent& event) {
    const Item* item = _model.items.get(event.id);
    if (!_model.enabled || !item || item->isIngredient()) {
        return;
    }
    if (_model.regime != Regime::NONE) {
        // This comes before the ground check, so with a booster active tapWithBooster alone
        // decides which cells may be hit.
        tapWithBooster(cellUnder(event.touch));
        return;
    }
    const CellType ground = _model.cellOf(*item).type;
    BaseItem* view = _view->getItem(item->id);
    if (view && ground != CellType::FROZEN && ground != CellType::BLOCK && ground != CellType::NONE) {
        tapItem(*item, *view);
    }
}

void LevelMediator::tapItem(const Item& item, BaseItem& view) {
    // An item's view can outlive its entry in the model. The selection is therefore looked up by
    // id, and if it is gone the tap counts as a first one.
    const Item* selected = _currentItem ? _model.items.get(_currentItem->id()) : nullptr;
    const Direction direction = selected ? directionBetween(selected->getPoint(), item.getPoint()) : Direction::NONE;
    if (direction == Direction::NONE) {
        select(selected == &item ? nullptr : &view);
    } else {
        // Cleared before sending, since the swap may close the level and nothing here may be
        // touched afterwards.
        clearSelection();
        send(LevelEvent::swap(selected->id, direction));
    }
}

void LevelMediator::onSwipe(const ItemEvent& event) {
    const Item* item = _model.items.get(event.id);
    if (_model.regime == Regime::NONE && item && !_model.cellOf(*item).isFrozen()) {
        send(LevelEvent::swap(item->id, event.direction));
    }
}

// An obstacle has no item to hear the tap for it.
void LevelMediator::onTouch(const TouchEvent& event) {
    // TOUCH is heard in other phases too; accepting only `began` keeps one press from sending
    // several requests.
    if (_model.enabled && _model.regime == Regime::REMOVE_ITEM && event.touch().phase == TouchPhase::began) {
        const Cell* cell = cellUnder(event.touch());
        if (cell && cell->blocked()) {
            tapWithBooster(cell);
        }
    }
}

void LevelMediator::tapWithBooster(const Cell* cell) {
    const std::string_view type = boosterEventOf(_model.regime);
    // A blocked cell takes REMOVE_ITEM only: with MAGNIT active, a tap on one sends nothing.
    if (cell && !type.empty() && (!cell->blocked() || _model.regime == Regime::REMOVE_ITEM)) {
        send(LevelEvent::at(type, cell->getPoint()));
    }
}

const Cell* LevelMediator::cellUnder(const Touch& touch) const {
    return _model.getCellByPoint(cellAt(touch.getLocation(_view)));
}

void LevelMediator::select(BaseItem* item) {
    if (_currentItem) {
        _currentItem->removeSelection();
    }
    _currentItem = item;
    if (item) {
        item->setSelection();
    }
}

void LevelMediator::send(Event&& event) {
    // Whoever hears of the request may close the level.
    const Ref module(&context());
    // No member is used after this line, and every caller makes send its last step, because the
    // mediator may be gone by then.
    module->eventDispatcher().dispatchEvent(event);
}

} // namespace vavar::match3
