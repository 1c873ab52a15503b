/*
 * Turns event names into sounds, animations and particles on the board. The effects of an event
 * get their place from a log, a point or a view, then pass through schedule and delayedCall before
 * startEffect adds them to the effect container. Trails take another way: they start as soon as
 * they are shown, and only their landing is delayed. Delayed calls share one counter, which busy()
 * reads, so work that others must wait for has to go through delayedCall and not straight to the
 * clock.
 */
#include "gamePrototype/modules/level/view/fx/LevelEffects.h"

#include "gamePrototype/ProjectRoot.h"
#include "gamePrototype/display/AnimationsController.h"
#include "gamePrototype/display/MathUtils.h"
#include "gamePrototype/display/ModuleDisplay.h"
#include "gamePrototype/modules/level/model/LevelModel.h"
#include "gamePrototype/modules/level/view/BoardGeometry.h"
#include "gamePrototype/modules/level/view/LevelView.h"
#include "gamePrototype/modules/level/view/fx/StarFX.h"
#include "gamePrototype/modules/level/view/item/AlienItem.h"
#include "gamePrototype/modules/level_gui/LevelGuiEvent.h"
#include "gamePrototype/settings/ConstantsVO.h"
#include "jiv/JivReel.h"

#include <numbers>

namespace vavar::match3 {

namespace {

// The flight to a goal, in shares of the removal time.
constexpr double EARLIEST_TAKE_OFF = 0.15;
constexpr double LATEST_TAKE_OFF = 0.5;
// Added to the take-off, this gives an arrival between 0.15 + 0.65 = 0.8 and 0.5 + 0.65 = 1.15 of
// the removal time, so a late trail lands after the removal is over.
constexpr double FLIGHT_TIME = 0.65;
// Must not be less than LATEST_TAKE_OFF: the trail reads its start from the anchor at take-off,
// and at this moment the anchor leaves the overlay.
constexpr double ANCHOR_LIFE = 0.5;

constexpr int HIGHEST_MATCH_SOUND = 5;

struct EventSounds {
    std::string_view event;
    /// Whether it plays the note that climbs with each step of a cascade.
    bool climbs;
    std::string_view sound;
};

// Searched by the exact event name. An event without a row is silent, though its effects still
// appear.
constexpr std::array<EventSounds, 5> EVENT_SOUNDS{{
    {EffectVO::GEM_REMOVE, false, "Pop"},
    {EffectVO::GEM_REMOVE_3, true, ""},
    {EffectVO::GEM_REMOVE_4, true, "Combo_4"},
    {EffectVO::GEM_REMOVE_5, true, "Combo_5"},
    {EffectVO::GEM_REMOVE_CORNER, true, "Combo_4_angle"},
}};

// An effect is turned only if it is drawn for one axis and the match lies along the other. Any
// other orient, or a direction such as SQUARE, leaves it as drawn.
bool liesAcross(const EffectVO& effect, Direction orientation) {
    return (effect.orient == "vertical" && orientation == Direction::HORIZONTAL) ||
           (effect.orient == "horizontal" && orientation == Direction::VERTICAL);
}

Ref<JivReel> startAnimation(const EffectVO& effect, Point position, Direction orientation) {
    auto reel = make<JivReel>(AnimationsController::getAsset(effect.name, effect.name));
    reel->setTouchable(false);
    reel->setPosition(position);
    reel->setRotation(liesAcross(effect, orientation) ? std::numbers::pi / 2 : 0);
    // The reel plays once, and its COMPLETE event disposes it, so the caller only has to add it to
    // a container.
    reel->setLoop(false);
    reel->play();
    reel->addEventListener(Event::COMPLETE, {reel, &JivReel::dispose});
    return reel;
}

/// Where the match was made: the junction of its arms, or else its main item.
std::optional<CellPoint> placeOfMove(const Log& log) {
    if (log.mainId == NO_ITEM) {
        return std::nullopt;
    }
    // A negative x means that the arms have no junction. The main item then gives the place, if
    // the log still holds it.
    if (log.crossPoint.x >= 0) {
        return log.crossPoint;
    }
    return log.mainIdItem ? std::optional(log.mainIdItem->getPoint()) : std::nullopt;
}

} // namespace

void LevelEffects::delayedCall(Seconds delay, std::function<void()> call) {
    ++_delayedCalls;
    const auto delayedCallFinal = [this, call = std::move(call)] {
        // Counted down before the call runs: inside the last waiting call busy() is already false,
        // unless that call schedules another one.
        --_delayedCalls;
        call();
    };
    _clock.delay(delay, {this, delayedCallFinal});
}

std::optional<Point> LevelEffects::getItemCoords(Task task) const {
    const auto icon = _model.globalTargetPoints.find(task);
    if (icon == _model.globalTargetPoints.end()) {
        return std::nullopt;
    }
    // The HUD and the board have different coordinates, so the point goes through global ones. It
    // is worked out anew for each request and follows the present layout.
    return _view.globalToLocal(_display.getTargetsLocalToGlobal(icon->second));
}

Point LevelEffects::starPoint() const {
    return _view.globalToLocal(_display.getStarLocalToGlobal());
}

Point LevelEffects::boosterPoint(int number) const {
    return _view.globalToLocal(_display.getGlobalBoostersPoint(number));
}

// Fixes three moments at once. With a removal time of 1 s and a random share of 0.3, the trail
// leaves at 0.3 s, the anchor goes at 0.5 s and the icon bumps at 0.95 s. If it returns false,
// nothing has been scheduled and the anchor is still in its container.
bool LevelEffects::animateElementToTarget(DisplayObject& anchor, Task task) {
    const std::optional<Point> target = getItemCoords(task);
    if (!target) {
        return false;
    }
    const Seconds removal = constants().REMOVE_COMBINATION;
    const Seconds takeOff = removal * MathUtils::random().between(EARLIEST_TAKE_OFF, LATEST_TAKE_OFF);
    const auto [type, id] = task;
    // Only monster goals have a picture for each id; goals of other types share number 0.
    const std::string texture = fmt::format("{}{}", constants().TARGETFX_TEXTURE, type == TasksType::MONSTER ? id : 0);
    // The reference keeps the anchor alive for the calls below, which run after this method has
    // returned.
    const Ref mark(&anchor);

    delayedCall(takeOff, [=, this] {
        // The anchor's centre is read at take-off, so the trail starts from where the anchor is by
        // then. The target is the corner of a cell, hence the half cell that leads to its centre.
        showStarTrail(texture, EffectVO::TARGET_TRACE, {centreOf(*mark), *target + HALF_CELL, removal * FLIGHT_TIME});
    });
    delayedCall(takeOff + removal * FLIGHT_TIME, [task] {
        ProjectRoot::inst().dispatchEvent(
            LevelGuiEvent(LevelGuiEvent::BUMP_TASK, {.taskType = task.first, .taskId = task.second}));
    });
    delayedCall(removal * ANCHOR_LIFE, [this, mark] { _view.afterItemContainer().removeChild(mark); });
    return true;
}

void LevelEffects::showStarTrail(std::string texture, std::string_view event, const Flight& flight) {
    _view.afterItemContainer().addNew<StarFX>(std::move(texture))->init(flight, event);
}

void LevelEffects::showCounterTrail(DisplayObjectContainer& layer, const Flight& flight, DisplayObject& target) {
    if (const Ref<ParticleSystem> trail = startTrail(EffectVO::LEAF_TRACE, flight)) {
        layer.addChild(trail);
    }
    // Scheduled even if the event has no trail, so the landing comes after the flight time in
    // either case.
    delayedCall(flight.time, [this, view = Ref(&target)] { animateCounterLand(*view); });
}

void LevelEffects::animateCounterLand(DisplayObject& target) {
    // The item may have been disposed during the flight. The reference keeps the object readable,
    // but there is nothing left to bump.
    if (target.isDisposed()) {
        return;
    }
    showItemEffect(EffectVO::LEAF_END, target);
    if (auto* item = as<AlienItem>(&target)) {
        item->bump();
    }
}

void LevelEffects::showEffect(std::string_view event, const Log& log) {
    playSoundsOf(event);
    for (const EffectVO& effect : EffectVO::forEvent(event)) {
        // A "cell" effect appears once for each logged item, at the place it had before; a "move"
        // effect appears once for the whole match. Effects with another target are passed over
        // here.
        if (effect.target == "cell") {
            for (const LogItem& entry : log.items) {
                scheduleAtCell(effect, {entry.prevX, entry.prevY}, log.direction);
            }
        } else if (const auto place = placeOfMove(log); place && effect.target == "move") {
            scheduleAtCell(effect, *place, log.direction);
        }
    }
}

void LevelEffects::playSoundsOf(std::string_view event) const {
    const auto* sounds = std::ranges::find(EVENT_SOUNDS, event, &EventSounds::event);
    if (sounds == EVENT_SOUNDS.end()) {
        return;
    }
    if (sounds->climbs) {
        // The note follows the step of the cascade within the range of the sounds: step 0 plays
        // Match_1, step 3 plays Match_3 and step 8 plays Match_5.
        ProjectRoot::inst().playSound(fmt::format("Match_{}", std::clamp(_model.matchNumber, 1, HIGHEST_MATCH_SOUND)));
    }
    if (!sounds->sound.empty()) {
        ProjectRoot::inst().playSound(sounds->sound);
    }
}

void LevelEffects::showPointEffect(std::string_view event, Point point) {
    for (const EffectVO& effect : EffectVO::forEvent(event)) {
        schedule(effect, point, Direction::SQUARE);
    }
}

void LevelEffects::showItemEffect(std::string_view event, const DisplayObject& view) {
    for (const EffectVO& effect : EffectVO::forEvent(event)) {
        scheduleAtCell(effect, cellAt(view.position()), Direction::SQUARE);
    }
}

void LevelEffects::scheduleAtCell(const EffectVO& effect, CellPoint cell, Direction orientation) {
    // Where the board has no cell, the effect is dropped before it counts as a delayed call.
    if (const CellView* view = _view.getCell(cell)) {
        schedule(effect, centreOf(*view), orientation);
    }
}

void LevelEffects::schedule(const EffectVO& effect, Point position, Direction orientation) {
    if (!effect.path.empty()) {
        // The lambda holds a copy of the effect, not the reference, so it does not depend on the
        // caller's object when the delay is over.
        delayedCall(effect.delay, [=, this] { startEffect(effect, position, orientation); });
    }
}

void LevelEffects::startEffect(const EffectVO& effect, Point position, Direction orientation) {
    if (effect.isAnimation()) {
        _view.effectContainer().addChild(startAnimation(effect, position, orientation));
        return;
    }
    const Ref<ParticleSystem> particles = startParticles(effect, effect.name, position);
    _view.effectContainer().addChild(particles);
    // The definition of a trail has no duration, and would never end where it stands still.
    if (!particles->definition().duration) {
        particles->stop();
    }
}

} // namespace vavar::match3
