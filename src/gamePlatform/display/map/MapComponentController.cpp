/*
 * Turns input on the map screen into movement and dialogs. Showing the screen brings up the map's
 * interface and music and centres a level. Drags and the wheel pass through `moveBy` to the
 * component, which clamps them, and a released drag glides on. The handlers for taps on map
 * elements first ask whether the touch was a drag, which is why the drag's offset outlives its end
 * for a moment. Both ways of ending the controller go through `retire`.
 */
#include "gamePlatform/display/map/MapComponentController.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/data/mailbox/Gift.h"
#include "gamePlatform/data/user/awaitsGift.h"
#include "gamePlatform/display/Application.h"
#include "gamePlatform/display/components/MapComponentEvent.h"
#include "gamePlatform/display/map/MapComponent.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/managers/SoundManager.h"
#include "runtime/base/Numbers.h"
#include "runtime/base/Scheduler.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/input/Gesture.h"
#include "runtime/input/KeyboardEvent.h"
#include "runtime/input/WheelEvent.h"

namespace vavar {
namespace {

/// A released map glides on for that many times its last step.
constexpr double THROW_IN_STEPS = 50;

constexpr std::string_view MUSIC = "MainSound";
constexpr int MUSIC_REPETITIONS = 999;

UserData& player() {
    return *SystemController::current()->player();
}

double throwOf(double step) {
    constexpr double LIMIT = MapComponentController::RELEASE_MAX_INERTIA;
    // A last step of 4 units throws the map 200 further, up to the limit either way. A step under
    // one whole unit throws it nowhere, so a finger that had nearly stopped leaves the map in
    // place.
    return toInt32(step) == 0 ? 0 : std::clamp(step * THROW_IN_STEPS, -LIMIT, LIMIT);
}

void showSettingsPanel() {
    const Dialog* panel = ApplicationProperties::IS_MOBILE ? GameController::settingPanelMobile() : nullptr;
    if (panel && panel->container()) {
        panel->container()->setVisible(true);
    }
}

void startMusic() {
    SoundManager& sounds = SoundManager::getInstance();
    // Music that is already playing is left alone, so coming back to the map does not restart it.
    // Otherwise everything else is silenced first.
    if (!sounds.soundIsPlaying(MUSIC)) {
        sounds.stopAllGroupSounds(SoundManager::GROUP_TYPE_BACKGROUND_MUSIC);
        sounds.stopAllSounds();
        sounds.playSoundAdv(MUSIC, 1, MUSIC_REPETITIONS);
    }
}

} // namespace

MapComponentController::MapComponentController(MapComponent* component, const ComponentControllerInfo& args)
    : ComponentController(component, args), _drag(make<TransformGesture>(component)), _focus(args.focus) {
    using Self = MapComponentController;
    // The map is shown before the first `construct`, so the listening cannot wait for that.
    component->addEventListener(MapComponentEvent::SHOW, {this, &Self::onShow});
    component->addEventListener(MapComponentEvent::TRIGGER_LEVEL_BEGIN, {this, &Self::onLevelBegin});
    component->addEventListener(MapComponentEvent::TRIGGER_FRIEND_HELP, {this, &Self::onFriendHelp});
    component->addEventListener(MapComponentEvent::TRIGGER_NPC_QUEST, {this, &Self::onNpcQuest});
    component->addEventListener(MapComponentEvent::TRIGGER_MAP_CHANGE, {this, &Self::onMapChange});
    component->addEventListener(WheelEvent::MOUSE_WHEEL, {this, &Self::onWheel});
    _drag->addEventListener(GestureEvent::GESTURE_BEGAN, {this, &Self::onDragBegin});
    _drag->addEventListener(GestureEvent::GESTURE_CHANGED, {this, &Self::onDrag});
    _drag->addEventListener(GestureEvent::GESTURE_ENDED, {this, &Self::onDragEnd});
    DisplayEngine::current()->nativeStage().addEventListener(KeyboardEvent::KEY_DOWN, {this, &Self::onKeyDown});
}

void MapComponentController::tryOpenLevel(UserLevelData* level) {
    // A level that is locked or has a gate of any other status is ignored without a message.
    if (level->isUnlocked() && level->gateStatus() == UserLevelGateStatus::ABSENT) {
        DialogManager::open(DialogBindings::START_LEVEL_DIALOG, true, level);
    }
}

void MapComponentController::destroy() {
    retire();
    ComponentController::destroy();
}

void MapComponentController::destruct() {
    retire();
    // The view may already be gone, so it is checked here, unlike in `screen`, which must not be
    // called without one.
    if (const Ref<AbstractComponent> view = component()) {
        view->dispose();
    }
}

MapComponent& MapComponentController::screen() const {
    return *as<MapComponent>(component());
}

void MapComponentController::retire() {
    // The gesture doubles as the mark of a live controller: once it is given up, a second call
    // returns here. That lets `destroy` and `destruct` both run in either order.
    if (!_drag) {
        return;
    }
    std::exchange(_drag, nullptr)->dispose();
    cancelCallbacks();
    // The component manager may already be gone when the application itself is closing.
    if (ComponentManager* components = Application::components()) {
        components->destroy(ComponentRegistry::MAP_INTERFACE);
    }
}

void MapComponentController::onShow() {
    Application::components()->show(ComponentRegistry::MAP_INTERFACE, {.baseController = baseController()});
    showSettingsPanel();
    startMusic();
    // Runs on each show, without a glide. The level given at creation wins over the last one in
    // the player's list.
    screen().moveToLevel(_focus ? _focus.get() : player().levels()->last()->proto());
}

void MapComponentController::onDragBegin() {
    // The reset left by the previous drag would otherwise wipe the offset of this one midway.
    _dragReset.cancel();
    _dragLastIncrement = {};
    _dragOffset = {};
}

// Turns the finger's step into map units and reverses it, since the viewport moves against the
// finger. At a scale of 0.5, a step of 30 points to the right moves the viewport 60 units to the
// left, and the map stays under the finger.
void MapComponentController::onDrag() {
    // The gesture reports a step of nothing before it ends if the finger has come to rest.
    _dragLastIncrement = Point{_drag->offsetX(), _drag->offsetY()} * (-1 / screen().shiftScale());
    _dragOffset = _dragOffset + _dragLastIncrement;
    moveBy(_dragLastIncrement, false);
}

void MapComponentController::onDragEnd() {
    // The throw is measured from the last step, not from the whole drag, so a long drag that ends
    // slowly does not fling the map.
    moveBy({throwOf(_dragLastIncrement.x), throwOf(_dragLastIncrement.y)}, true);
    // Whatever else hears the end of this touch must still see the drag.
    _dragReset = Scheduler::current().after(1, {this, [this] { _dragOffset = {}; }});
}

void MapComponentController::onWheel(WheelEvent& event) {
    const double step = std::trunc(-event.delta() * WHEEL_DELTA_MULTIPLIER);
    // Both axes get the same step, since the map may scroll along either. Clamping in `moveTo`
    // cancels it on the axis where the map just fills the screen.
    moveBy({step, step}, true);
}

void MapComponentController::moveBy(Point distance, bool tweened) {
    // The distance counts from where the viewport is now, even in the middle of a glide. A new
    // wheel step therefore replaces what was left of the last glide and does not add to it.
    MapComponent& map = screen();
    // Rounded, so that the map does not creep away from under a slow finger.
    map.moveTo(toInt32(map.shiftX() + std::round(distance.x)), toInt32(map.shiftY() + std::round(distance.y)), tweened);
}

void MapComponentController::onKeyDown(KeyboardEvent& event) {
    if (event.ctrlKey() && event.shiftKey() && event.keyCode() == 'E') {
        DialogManager::open(DialogBindings::UNLOCK_DIALOG, false, "booster", "13", "Title here", "upper", "lower", true,
                            true);
    }
}

void MapComponentController::onLevelBegin(MapComponentEvent& event) {
    // A drag that starts and ends on a button must not count as a tap on it.
    if (!wasDragged()) {
        tryOpenLevel(event.level);
    }
}

void MapComponentController::onFriendHelp(MapComponentEvent& event) {
    if (!wasDragged() && awaitsGift(*event.user)) {
        GameController::current()->mailController()->sendGift({event.user}, Gift::LIVE);
    }
}

void MapComponentController::onNpcQuest() {
    if (!wasDragged()) {
        DialogManager::open(DialogBindings::QUESTS_DIALOG, true, "quests");
    }
}

void MapComponentController::onMapChange(MapComponentEvent& event) {
    if (wasDragged()) {
        return;
    }
    // An event without a map stands for a place that has none yet, and gets a dialog instead of a
    // move.
    if (!event.map) {
        DialogManager::open(DialogBindings::COMING_SOON);
        return;
    }
    const Idents& levels = event.map->levels();
    // The first level decides whether the map is open to the player. A map with no levels, or with
    // that one still locked, is ignored without a message.
    if (!levels.empty() && player().levels()->getLevelByIdent(levels.front())->isUnlocked()) {
        // No level is centred here, so a map that is newly brought in opens at its own top left
        // corner.
        screen().moveToMap(event.map);
        SoundManager::getInstance().playByKey("next_location");
    }
}

} // namespace vavar
