/*
 * Turns the log entries of the level model into movement, effects and sounds. Each log goes to one
 * handler, which finds the views by item id or cell and usually reads the new state from the
 * model, so the model must already hold the outcome when its log is played. Handlers start tweens
 * and delayed calls and return without waiting for them. Views can therefore vanish in between,
 * which is why later steps look them up again or hold a reference. destroy cancels the callbacks
 * of both this object and its effects.
 */
#include "gamePrototype/modules/level/view/LevelAnimator.h"

#include "gamePrototype/ProjectRoot.h"
#include "gamePrototype/display/MathUtils.h"
#include "gamePrototype/modules/level/model/LevelModel.h"
#include "gamePrototype/modules/level/view/BoardGeometry.h"
#include "gamePrototype/modules/level/view/LevelView.h"
#include "gamePrototype/modules/level/view/MonsterClip.h"
#include "gamePrototype/modules/level/view/fx/GoalFX.h"
#include "gamePrototype/modules/level/view/item/AlienItem.h"
#include "gamePrototype/modules/level/view/item/ImageWithTween.h"
#include "gamePrototype/settings/ConstantsVO.h"

#include <numbers>

namespace vavar::match3 {

namespace {

/// When a removed item begins to fade and for how long, in shares of the removal time.
struct Fade {
    double delay;
    double time;
};

// With a removal time of 1 second, a plain item fades from 0.5 to 0.6 seconds.
constexpr Fade PLAIN_FADE{0.5, 0.1};
// The fade ends exactly with the removal time, as 0.75 + 0.25 = 1, so collected items stay visible
// longer than plain ones.
constexpr Fade GOAL_FADE{0.75, 0.25};
constexpr Seconds INGREDIENT_FADE = 0.2;
constexpr Seconds COUNTER_FLIGHT = 0.3;
constexpr Seconds HINT_STAGGER = 0.2;
constexpr int COUNTER_BOOSTER_BUTTON = 2;

void playSound(std::string_view id) {
    ProjectRoot::inst().playSound(id);
}

void playOneOfThree(std::string_view family) {
    playSound(fmt::format("{}{}", family, MathUtils::randRange(1, 3)));
}

void bringToFront(DisplayObject* view) {
    // Adding a child again to the parent it already has moves it above its siblings. A null view
    // or one without a parent is accepted, so callers can pass the result of a lookup directly.
    if (view && view->parent()) {
        view->parent()->addChild(view);
    }
}

/// The event that tells a removal's shape; empty if it has none of its own.
std::string_view shapeEventOf(const Log& log) {
    switch (log.type) {
    case LogType::REMOVE_ITEM:
        return {};
    case LogType::MAGNIT:
        return EffectVO::BOOSTER_USE_13;
    case LogType::REMOVE_MATCH_3:
        return EffectVO::GEM_REMOVE_3;
    case LogType::REMOVE_MATCH_4:
        return EffectVO::GEM_REMOVE_4;
    case LogType::REMOVE_MATCH_5:
        // Five in a line and five in an angle share one log type; the direction tells them apart.
        return log.direction == Direction::ANGLE ? EffectVO::GEM_REMOVE_CORNER : EffectVO::GEM_REMOVE_5;
    default:
        return EffectVO::GEM_REMOVE_CORNER;
    }
}

/// Candies, nuts and spiders can be without a colour too.
bool isTreeEntry(const LogItem& entry) {
    return entry.graphicId == NO_COLOR && entry.action == ItemAction::NONE;
}

// The numbering of the textures runs against that of the stars: star 1 uses the third texture and
// star 2 the second, while other values use the plain one.
const std::string& dropTextureOf(int star) {
    if (star == 1) {
        return constants().STARFX_TEXTURE_3;
    }
    return star == 2 ? constants().STARFX_TEXTURE_2 : constants().STARFX_TEXTURE;
}

std::string_view anchorTextureOf(CellType obstacle) {
    switch (obstacle) {
    case CellType::FROZEN:
        return "Ice";
    case CellType::DUST:
        return "Dust";
    case CellType::LADYBUG:
        return "Ladybug";
    default:
        return "Stone";
    }
}

} // namespace

LevelAnimator::LevelAnimator(LevelView& view, const LevelModel& model, const ModuleDisplay& display, FrameClock& clock)
    : _view(view), _model(model), _effects(view, model, display, clock) {
    ease::registerEasing("gravity", GameConstants::gravity);
    // The timer is tied to this object, so the cancelCallbacks call in destroy covers it.
    _idleTimer = Scheduler::current().every(IDLE_INTERVAL, {this, &LevelAnimator::onIdleAnimationTimer});
}

void LevelAnimator::destroy() {
    // Most delayed steps are scheduled through _effects, so cancelling this object's callbacks
    // alone would leave them pending.
    _effects.cancelCallbacks();
    cancelCallbacks();
}

void LevelAnimator::execute(const Log& log) {
    // Removal types share one handler and are not in the table of getMethod. A log type found in
    // neither place is ignored.
    if (const Handler handler = log.isRemoval() ? &LevelAnimator::removeCombination : getMethod(log.type)) {
        (this->*handler)(log);
    }
}

LevelAnimator::Handler LevelAnimator::getMethod(LogType type) {
    static constexpr std::pair<LogType, Handler> HANDLERS[]{
        {LogType::CREATE_ITEMS, &LevelAnimator::createItems},
        {LogType::REPLACE_ITEMS, &LevelAnimator::replaceItems},
        {LogType::REPLACE_ITEMS_REVERT, &LevelAnimator::replaceItems},
        {LogType::SHUFFLE_ITEMS, &LevelAnimator::shuffleItems},
        {LogType::GRAVITY, &LevelAnimator::gravity},
        {LogType::REMOVE_INGREDIENTS, &LevelAnimator::removeIngredients},
        {LogType::CHANGE_COUNTER, &LevelAnimator::changeCounter},
        {LogType::ANIMATE_COUNTER, &LevelAnimator::animateCounter},
        {LogType::ADD_COUNTER, &LevelAnimator::addCounter},
        {LogType::SUPER_FLY, &LevelAnimator::superFly},
        {LogType::SHOW_STAR_FX, &LevelAnimator::showStarFX},
        {LogType::GRAY_SET, &LevelAnimator::graySet},
        {LogType::GRAY_DROP, &LevelAnimator::grayDrop},
        {LogType::GRADE_CHANGE, &LevelAnimator::gradeChange},
        {LogType::COLOR_CHANGE, &LevelAnimator::colorChange},
        {LogType::CHANGE_FROZEN, &LevelAnimator::changeFrozen},
        {LogType::BLOCK_CHANGE, &LevelAnimator::blockChange},
        {LogType::HINT_MATCH, &LevelAnimator::hintMatch},
        {LogType::TREE_ITEMS_FLY, &LevelAnimator::treeItemsFly},
    };
    const auto* row = std::ranges::find(HANDLERS, type, &std::pair<LogType, Handler>::first);
    return row == std::end(HANDLERS) ? nullptr : row->second;
}

AlienItem* LevelAnimator::alienOf(int id) const {
    // Yields null for an id without a view as well as for a view of another kind, so callers need
    // a single check.
    return as<AlienItem>(_view.getItem(id));
}

void LevelAnimator::onIdleAnimationTimer() {
    // The random number comes from the display side and not from the model's own source, so idle
    // animations do not disturb the sequence that decides the game.
    const Cell* cell = _model.getRandomCell(MathUtils::random());
    if (!cell) {
        return;
    }
    if (cell->isObstacle()) {
        // An obstacle takes precedence over an item in the same cell. The cell view is used
        // unchecked: a view is expected for each cell of the model.
        _view.getCell(cell->getPoint())->playAnimation(RANDOM_IDLE);
    } else if (BaseItem* item = _view.getItem(cell->itemId)) {
        item->playAnimation(RANDOM_IDLE);
    }
}

// Moves

void LevelAnimator::createItems(const Log& log) {
    for (const LogItem& entry : log.items) {
        // `curValue` is the id of the view to be replaced, and it goes before the new item's view
        // is added.
        _view.removeItem(entry.curValue);
        if (const Item* item = _model.items.get(entry.id)) {
            _view.addItem(*item);
        }
    }
}

void LevelAnimator::replaceItems(const Log& log) {
    if (!log.items.empty()) {
        // The first item of the log passes over the other one while they change places.
        bringToFront(_view.getItem(log.items.front().id));
    }
    slideToCells(log, constants().REPLACE_ITEMS, ease::cubicOut);
}

void LevelAnimator::shuffleItems(const Log& log) {
    slideToCells(log, constants().SHUFFLE_ITEMS, ease::cubicInOut);
}

void LevelAnimator::slideToCells(const Log& log, Seconds time, Easing easing) {
    for (const LogItem& entry : log.items) {
        const Item* item = _model.items.get(entry.id);
        BaseItem* view = _view.getItem(entry.id);
        // The destination comes from the model and not from the log. An item that has since left
        // the model or the view is passed over.
        if (item && view) {
            view->slideTo(cornerOf(item->getPoint()), time).ease(easing);
        }
    }
}

void LevelAnimator::gravity(const Log& log) {
    // The lowest row has to be known before the first item is dropped, as the delays are measured
    // from it; hence the two passes.
    int lowestRow = 0;
    for (const LogItem& entry : log.items) {
        if (const Item* item = _model.items.get(entry.id)) {
            lowestRow = std::max(lowestRow, item->y);
        }
    }
    for (const LogItem& entry : log.items) {
        if (const Item* item = _model.items.get(entry.id)) {
            dropItem(entry, *item, lowestRow);
        }
    }
}

void LevelAnimator::dropItem(const LogItem& entry, const Item& item, int lowestRow) {
    // An item that enters with this fall may have no view yet, so one is made on the spot.
    BaseItem* view = _view.getItem(item.id) ? _view.getItem(item.id) : _view.addItem(item);
    if (!view) {
        return;
    }
    view->playAnimation(AlienItem::FALL);
    if (entry.isNew) {
        // A new item has to be put at its entry point before the fall is started, because the fall
        // is given only an end and steps.
        view->enterAt(cornerOf({entry.prevX, entry.prevY}));
    }

    BaseItem::Fall fall{.end = cornerOf(item.getPoint()),
                        .delay = (lowestRow - item.y) * constants().GRAVITY_DELAY,
                        .time = GameConstants::getGravityTime(item.y - entry.prevY)};
    for (const CellPoint step : entry.curves) {
        // Each bend gives a new x and the time for it, counted from the start of the fall: with
        // prevY = 1, a bend at y = 3 uses the time for 3 - 1 + 1 = 3 rows.
        fall.steps.push_back({cornerOf(step).x, GameConstants::getGravityTime(step.y - entry.prevY + 1)});
    }
    const auto land = [view] {
        if (view->type() == ItemType::NORMAL) {
            playOneOfThree("Fall");
            view->playAnimation(AlienItem::LAND);
        }
    };
    // The view is also given as the owner of the callback, since the lambda keeps just a plain
    // pointer to it.
    view->fall(fall, {view, land});
}

// Removals

void LevelAnimator::removeCombination(const Log& log) {
    // Views are only scheduled for removal here, so they are still in place when the effects below
    // are started.
    removeItems(log);
    if (log.type != LogType::MAGNIT) {
        // The magnet has its own event in shapeEventOf and does without the common one.
        _effects.showEffect(EffectVO::GEM_REMOVE, log);
    }
    _effects.showEffect(shapeEventOf(log), log);
}

void LevelAnimator::removeItems(const Log& log) {
    const Seconds removal = constants().REMOVE_COMBINATION;
    int goalViews = 0;
    int total = 0;
    Point sum;
    for (const LogItem& entry : log.items) {
        // A diamond leaves only by an exit, which has a log of its own.
        AlienItem* view = alienOf(entry.id);
        // A log may list items that take part in the removal but stay on the board; these are not
        // touched.
        if (!entry.toRemove || !view) {
            continue;
        }
        // The grade comes from the log entry, while colour and action are read from the view.
        const bool isGoal = _model.isGoal(view->graphicId(), view->action(), entry.grade);
        const Fade fade = isGoal ? GOAL_FADE : PLAIN_FADE;
        view->playAnimation(AlienItem::OUT);
        fadeAway(*view, removal * fade.delay, removal * fade.time);
        if (isGoal) {
            collectGoal(*view);
            ++goalViews;
            // An item counts for itself and for its counter. Two goal items with counters 0 and 3
            // give 1 + 4 = 5, shown at the average of their two centres.
            total += entry.count + 1;
            sum = sum + centreOf(*view);
        }
    }
    // This also guards the divisions by goalViews, which is 0 when no goal was met.
    if (total > 0) {
        const auto label = _view.addNew<GoalFX>();
        label->setPosition(std::trunc(sum.x / goalViews), std::trunc(sum.y / goalViews));
        label->init(total);
    }
}

void LevelAnimator::collectGoal(AlienItem& view) {
    view.updateCounter(0, false);
    if (view.action() == ItemAction::GRADER) {
        playSound("NutCollect");
    } else {
        // Lifting takes the item out of its usual layer for the flight; a GRADER stays where it
        // is.
        _view.liftItem(view);
    }
    _effects.animateElementToTarget(view,
                                    {actionToTarget(view.action()), actionIdToTarget(view.action(), view.graphicId())});
}

TweenBuilder<BaseItem> LevelAnimator::fadeAway(BaseItem& view, Seconds delay, Seconds time) {
    // The builder is returned so that a caller can still add an easing. The view is removed from
    // the board when the fade completes.
    return tween(&view, time).delay(delay).alpha(0).onComplete(removalOf(view));
}

Callback<> LevelAnimator::removalOf(const BaseItem& view) {
    // The id is captured and not the view, so the callback holds no pointer to an item that may
    // have gone by then.
    return {&_view, [board = &_view, id = view.id()] { board->removeItem(id); }};
}

void LevelAnimator::removeIngredients(const Log& log) {
    const std::optional<Point> target = _effects.getItemCoords({TasksType::INGREDIENT, PLAIN_TASK_ID});
    for (const LogItem& entry : log.items) {
        BaseItem* view = _view.getItem(entry.id);
        bringToFront(view);
        // With a place to fly to, the item slides there at full opacity; without one it fades out
        // on its cell. Either way it is removed at the end.
        if (view && target) {
            view->slideTo(*target, constants().REMOVE_COMBINATION).onComplete(removalOf(*view));
        } else if (view) {
            fadeAway(*view, 0, INGREDIENT_FADE).ease(ease::cubicOut);
        }
    }
}

// Counters and stars

void LevelAnimator::changeCounter(const Log& log) {
    for (const LogItem& entry : log.items) {
        updateCounter(entry);
    }
}

void LevelAnimator::updateCounter(const LogItem& entry) {
    if (isTreeEntry(entry)) {
        if (CellView* tree = _view.getCell({entry.prevX, entry.prevY})) {
            // For a tree, prevX and prevY name its cell, and `count` is the charge. At a charge of
            // 0 the cell supplies the colours of the next fruit.
            tree->updateCounter(_model.getCell(entry.prevX, entry.prevY), entry.count);
        }
        return;
    }
    const Item* item = _model.items.get(entry.id);
    AlienItem* view = alienOf(entry.id);
    if (item && view) {
        // The number on the view is still the old one here, so it must be read before the update.
        // Going from 3 to 5 passes false; an equal or lower count passes true.
        const bool rises = view->getCurrentCounterValue() < item->count;
        view->updateCounter(item->count, !rises);
    }
}

void LevelAnimator::animateCounter(const Log& log) {
    const BaseItem* source = _model.items.get(log.mainId) ? _view.getItem(log.mainId) : nullptr;
    if (!source) {
        return;
    }
    const auto flyTo = [&](DisplayObject& target, Point centre) {
        _effects.showCounterTrail(_view.effectContainer(), {centreOf(*source), centre, COUNTER_FLIGHT}, target);
        playOneOfThree("Counter");
    };
    for (const LogItem& entry : log.items) {
        // An ordinary entry may also lie on a cell that has a view, so finding the cell is not
        // enough: the entry itself must be a tree's.
        if (CellView* tree = _view.getCell({entry.prevX, entry.prevY}); tree && isTreeEntry(entry)) {
            flyTo(*tree, tree->centre());
        } else if (BaseItem* item = _view.getItem(entry.id)) {
            flyTo(*item, centreOf(*item));
        }
    }
}

void LevelAnimator::addCounter(const Log& log) {
    for (const LogItem& entry : log.items) {
        // The wait is at most half the removal time and the flight in counterFly takes the other
        // half. With a removal time of 1 second, the last counter arrives within 1 second.
        const Seconds wait = MathUtils::random().between(0, constants().REMOVE_COMBINATION / 2);
        _effects.delayedCall(wait, [this, entry] { counterFly(entry); });
    }
}

void LevelAnimator::counterFly(const LogItem& entry) {
    // The reference is copied into the delayed call below, so the item's view stays alive until
    // the trail arrives, even if the board has dropped it.
    const Ref view(alienOf(entry.id));
    if (!view) {
        return;
    }
    const Point button = _effects.boosterPoint(COUNTER_BOOSTER_BUTTON) + Point{-HALF_CELL.x, HALF_CELL.y};
    const Flight flight{button, centreOf(*view), constants().REMOVE_COMBINATION / 2};
    _effects.showStarTrail(constants().TARGETFX_TEXTURE + "0", EffectVO::TARGET_TRACE, flight);
    _effects.delayedCall(flight.time, [this, entry, view] {
        // The number changes on arrival and not at the start of the flight.
        updateCounter(entry);
        view->bump();
    });
}

void LevelAnimator::superFly(const Log& log) {
    for (const LogItem& entry : log.items) {
        // `curValue` is the place in the queue here: 0 leaves at once, and 3 waits for three
        // delays. The item is looked up by id at launch, so one that has gone in the meantime gets
        // no trail.
        _effects.delayedCall(entry.curValue * constants().SUPER_STAR_FLY_DELAY, [this, id = entry.id] {
            if (BaseItem* target = _view.getItem(id)) {
                const Flight flight{_effects.starPoint(), centreOf(*target), constants().SUPER_STAR_FLY};
                _effects.showCounterTrail(_view.afterItemContainer(), flight, *target);
            }
        });
    }
}

void LevelAnimator::showStarFX(const Log& log) {
    // The corner of the cell just past the last one is the far corner of the board, so half of it
    // is the middle: a board of 8 by 8 gives the point 4 cells in.
    const Point middle = cornerOf({_model.width, _model.height}) * 0.5;
    const Flight flight{middle, _effects.starPoint(), constants().STAR_FLY_TIME, ease::cubicIn};
    _effects.showStarTrail(dropTextureOf(log.mainId), EffectVO::DROP_TRACE, flight);
    // `mainId` carries the number of the star in this log, not an item id. The burst and the sound
    // wait for the trail to arrive.
    _effects.delayedCall(flight.time, [this, star = log.mainId] {
        _effects.showPointEffect(EffectVO::STAR_END, _effects.starPoint());
        playSound(fmt::format("Fill_{}", star));
    });
}

// Looks

void LevelAnimator::graySet(const Log& log) {
    if (!log.items.empty()) {
        playSound("GraySet");
    }
    for (const LogItem& entry : log.items) {
        if (AlienItem* view = alienOf(entry.id)) {
            view->updateCounter(0, false);
            view->setGray();
        }
    }
}

void LevelAnimator::grayDrop(const Log& log) {
    for (const LogItem& entry : log.items) {
        if (AlienItem* view = alienOf(entry.id)) {
            view->updateCounter(0, false);
            view->dropGray();
        }
    }
}

void LevelAnimator::gradeChange(const Log& log) {
    for (const LogItem& entry : log.items) {
        if (AlienItem* view = alienOf(entry.id)) {
            view->updateGrade(entry.grade);
        }
    }
}

void LevelAnimator::colorChange(const Log& log) {
    for (const LogItem& entry : log.items) {
        if (AlienItem* view = alienOf(entry.id)) {
            view->updateColor(entry.graphicId);
        }
    }
    // One sound is played for the whole log, however many items with this action it lists.
    if (std::ranges::count(log.items, ItemAction::COLORER, &LogItem::action) > 0) {
        playSound("CandyColor");
    }
}

void LevelAnimator::changeFrozen(const Log& log) {
    if (!log.cells.empty()) {
        playSound("JellyCollect");
    }
    for (const LogItem& entry : log.cells) {
        const Cell* cell = _model.getCell(entry.indexX, entry.indexY);
        if (!cell) {
            continue;
        }
        _view.getCell(cell->getPoint())->updateFrozen(cell->value);
        if (AlienItem* view = alienOf(cell->itemId)) {
            // The ice is drawn by the item and its crust by the cell, so both views need the new
            // number of layers.
            view->updateFrozen(cell->value);
        }
        if (cell->value == 0) {
            // Ice counts towards a goal only with its last layer, and the result is not needed, as
            // the sound has already been played.
            collectObstacle(CellType::FROZEN, cornerOf(cell->getPoint()));
        }
    }
}

void LevelAnimator::blockChange(const Log& log) {
    for (const LogItem& entry : log.cells) {
        const Cell* cell = _model.getCell(entry.indexX, entry.indexY);
        if (!cell) {
            continue;
        }
        CellView& view = *_view.getCell(cell->getPoint());
        const bool isDust = entry.type == CellType::DUST;
        // Dust and blocks keep their layers in different fields of the cell, so the type in the
        // log entry decides which one is read.
        const int layersLeft = isDust ? cell->dustLevel : cell->value;
        if (isDust) {
            view.updateDust(layersLeft);
        } else {
            view.updateBlock(layersLeft);
        }

        // The order of the operands matters: collectObstacle starts a flight, so it may run only
        // when the last layer has gone. If nothing flies, a block falls through to the ordinary
        // sound and dust stays silent.
        if (layersLeft == 0 && collectObstacle(entry.type, view.position())) {
            playSound("FlowerCollect");
        } else if (!isDust) {
            playSound("FlowerGrade");
        }
    }
}

bool LevelAnimator::collectObstacle(CellType obstacle, Point position) {
    const auto anchor = make<ImageWithTween>(BaseSprite::getTexture(anchorTextureOf(obstacle)));
    // The image is invisible and only gives the effects something to move; its texture supplies
    // the look and the size.
    anchor->setAlpha(0);
    anchor->setPosition(position);
    const bool flies = _effects.animateElementToTarget(*anchor, {actionToTarget(obstacle), PLAIN_TASK_ID});
    // When no flight starts, the image is never added to the view and is released on return.
    if (flies) {
        _view.afterItemContainer().addChild(anchor);
    }
    return flies;
}

// Hints and trees

void LevelAnimator::hintMatch(const Log& log) {
    int jumpers = 0;
    for (const LogItem& entry : log.items) {
        const Item* item = _model.items.get(entry.id);
        BaseItem* view = _view.getItem(entry.id);
        if (item && view && !_model.cellOf(*item).isFrozen()) {
            // The counter advances only for items that jump, so a frozen one leaves no gap: with
            // the second of three frozen, the others start at 0 and 0.2 seconds.
            view->delayCall({view, [view] { view->playAnimation(AlienItem::JUMP); }}, jumpers++ * HINT_STAGGER);
        }
    }
}

void LevelAnimator::treeItemsFly(const Log& log) {
    const CellView* tree = _view.getCell({log.itemX, log.itemY});
    for (const LogItem& entry : log.items) {
        const BaseItem* target = _view.getItem(entry.id);
        // Without the tree's cell there is no starting point, so the entry is skipped just as it
        // is for a missing target.
        if (!tree || !target) {
            continue;
        }
        const auto fruit = make<AlienItem>();
        _view.liftItem(*fruit);
        fruit->init(LevelModel::generateColorItem(entry.graphicId), _view.counterContainer());
        // With the pivot in the middle, the fruit spins about itself, and its position can be
        // given as a centre.
        fruit->setPivot(HALF_CELL.x, HALF_CELL.y);
        fruit->setPosition(centreOf(*tree));

        const Point end = centreOf(*target);
        const Seconds time = constants().TREE_ITEM_FLY;
        fruit->slideTo(end, time)
            .rotation(2 * std::numbers::pi)
            .ease(ease::cubicOut)
            .onComplete({fruit, &AlienItem::dispose});
        // The point is copied, so the burst appears where the fruit lands even if the target has
        // been removed during the flight.
        _effects.delayedCall(time, [this, end] { _effects.showPointEffect(EffectVO::STAR_END, end); });
    }
}

} // namespace vavar::match3
