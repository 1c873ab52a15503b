/*
 * Swaps maps, scales the current one to the screen and moves its viewport. `moveToLevel` first
 * brings in the map that holds the level, then centres its button through `moveTo`, where every
 * target is clamped to the map. A swap may hide the new map behind a preloader until it reports
 * that it is ready. The level buttons are found through a table that is filled and cleared
 * together with the map.
 */
#include "gamePlatform/display/map/MapComponent.h"

#include "gamePlatform/data/WorldData.h"
#include "gamePlatform/display/Application.h"
#include "gamePlatform/display/components/MapComponentEvent.h"
#include "gamePlatform/display/map/MapEvents.h"
#include "gamePlatform/display/map/elements/IMapLevelButton.h"
#include "gamePlatform/display/map/elements/MapTile.h"
#include "gamePlatform/display/screen/PreloaderAnimation.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/ui/UIController.h"
#include "runtime/base/Numbers.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/display/Texture.h"
#include "runtime/motion/Tween.h"

namespace vavar {
namespace {

constexpr Seconds GLIDE_TIME = 1;
constexpr int SNAPSHOT_REDUCTION = 4;
constexpr int SNAPSHOT_BLUR_RADIUS = 1;

/// The near end is tested first. Where the view is larger than the map, only a start at or before
/// the map's beginning keeps it there; any later one lines the map's far end up with the view's.
double clampedStart(int start, double mapStart, double mapLength, double viewLength) {
    // For a map from 0 to 3000 and a view of 800, the last start is 2200: -50 becomes 0, 1000
    // stays, and 2500 becomes 2200.
    const int first = toInt32(mapStart);
    const int last = toInt32(mapStart + mapLength - viewLength);
    if (start <= first) {
        return first;
    }
    return start >= last ? last : start;
}

MapPrototype* mapHolding(const LevelPrototypeData* level) {
    MapPrototype* prototype = WorldData::installed()->maps()->getMapWithLevel(level->ident());
    if (!prototype) {
        throw Error("Map with level" + level->ident() + "does not exist");
    }
    return prototype;
}

Ref<Texture> blurredSnapshot() {
    const Bitmap screen = DisplayEngine::current()->snapshot(false);
    // A 1920 by 1080 screen shrinks to 480 by 270, which leaves a sixteenth of the pixels to blur.
    // The lower bound of 1 keeps a tiny screen from giving an empty bitmap.
    const Bitmap small = screen.scaled(std::max(screen.width() / SNAPSHOT_REDUCTION, 1),
                                       std::max(screen.height() / SNAPSHOT_REDUCTION, 1));
    return Texture::fromBitmap(small.blurred(SNAPSHOT_BLUR_RADIUS));
}

} // namespace

MapComponent::MapComponent(ComponentInfo info, ComponentControllerInfo args)
    : AbstractComponent(std::move(info), std::move(args)) {
    static bool hasRegistered = false;
    // The registry is shared by all maps, so the first component registers the handler and later
    // ones skip it.
    if (!std::exchange(hasRegistered, true)) {
        Map::registerElementHandler(MapElementType::BACKGROUND, addBackground);
    }
}

int MapComponent::shiftX() const {
    return _map ? toInt32(_map->viewport().x) : 0;
}

int MapComponent::shiftY() const {
    return _map ? toInt32(_map->viewport().y) : 0;
}

double MapComponent::shiftScale() const {
    return _map && stage() ? _map->scale() * stage()->contentScaleFactor() / stage()->density() : 1;
}

void MapComponent::show() {
    dispatchEvent(MapComponentEvent(MapComponentEvent::SHOW));
    // A listener may have disposed the component during the event above. The check on the ticker
    // keeps a repeated show from running the map at double speed.
    if (!isDisposed() && !_ticker.pending()) {
        _ticker = Scheduler::current().frames().everyFrame({this, &MapComponent::advanceTime});
    }
}

void MapComponent::advanceTime(Seconds elapsed) {
    // Time that passes under a dialog or a preloader is dropped, not saved up, so the map
    // continues without a leap.
    if (_map && DialogManager::isEmpty() && !Application::components()->isPreloading()) {
        _map->advanceTime(elapsed);
    }
}

void MapComponent::moveToMap(MapPrototype* prototype) {
    if (prototype == _mapProto) {
        return;
    }
    // Taken before the old map is dropped, while it can still be on the screen. The first map has
    // nothing to take.
    const Ref<Texture> snapshot = _map ? blurredSnapshot() : nullptr;
    dropMap();

    _map = Map::fromPrototype(*prototype);
    _mapProto = prototype;
    for (const auto& element : _map->getElementsByType(MapElementType::LEVEL)) {
        if (auto* button = as<IMapLevelButton>(element)) {
            // These pointers do not own the buttons, so the table must never outlive the map;
            // `dropMap` clears both.
            _levelToButton[button->level()->proto()] = button;
        }
    }
    addChild(_map);
    resize();

    // With a single map, or with nothing left to load, the map counts as ready at once. Otherwise
    // the listener stays for the map's life, so READY goes out again each time loading ends.
    if (_map->isBusy() && WorldData::installed()->maps()->numChildren() > 1) {
        Application::components()->showPreloader(snapshot, PreloaderAnimation::getRandomHint());
        _map->setVisible(false);
        _map->addEventListener(MapEvent::MAP_READY, {this, &MapComponent::onMapReady});
    } else {
        onMapReady();
    }
}

void MapComponent::moveToLevel(const LevelPrototypeData* level, bool tweened) {
    moveToMap(mapHolding(level));
    // Swapping maps dispatches events, and a listener may have disposed this component, leaving no
    // map to move.
    if (isDisposed()) {
        return;
    }
    const Point centre = positionOf(level);
    const Rectangle& view = _map->viewport();
    // A button at (1000, 600) in a view of 800 by 400 asks for the corner (600, 400).
    moveTo(toInt32(centre.x - view.width / 2), toInt32(centre.y - view.height / 2), tweened);
}

void MapComponent::moveTo(int x, int y, bool tweened) {
    if (!_map) {
        return;
    }
    const Rectangle& bounds = _map->bounds();
    const Rectangle& view = _map->viewport();
    // Both ends are copied because `view` refers to the live viewport, which changes with every
    // step of the glide. Clamping the target beforehand lets the glide ease out at the map's edge.
    const Point from = view.topLeft();
    const Point to{clampedStart(x, bounds.x, bounds.width, view.width),
                   clampedStart(y, bounds.y, bounds.height, view.height)};

    // A glide still running would go on overwriting the viewport.
    stopGlide();
    if (tweened) {
        const auto glide = [this, from, to](double share) { setViewportCorner(from + (to - from) * share); };
        _dragTween = tween(this, GLIDE_TIME).ease(ease::cubicOut).onUpdate({this, glide});
    } else {
        setViewportCorner(to);
    }
}

bool MapComponent::levelInRange(const LevelPrototypeData* level) const {
    // Tested first, because `positionOf` throws for a level whose button is not on the current
    // map. It also covers having no map at all.
    if (mapHolding(level) != _mapProto) {
        return false;
    }
    const Point button = positionOf(level);
    const Rectangle& view = _map->viewport();
    return button.x >= view.x && button.x <= view.right() && button.y >= view.y && button.y <= view.bottom();
}

IMapLevelButton* MapComponent::getButtonByLevel(const LevelPrototypeData* level) const {
    const auto found = _levelToButton.find(level);
    return found == _levelToButton.end() ? nullptr : found->second;
}

void MapComponent::refreshLevelButton(UserLevelData* level) {
    if (IMapLevelButton* button = getButtonByLevel(level->proto())) {
        button->refresh();
    }
}

void MapComponent::resize() {
    if (!_map) {
        return;
    }
    const Size screen = UIController::inst().screen().size();
    const Rectangle& bounds = _map->bounds();
    // The shorter side of the map fills the screen and the longer one scrolls. A map of 4000 by
    // 1000 on a screen of 800 by 500 gets the scale 0.5 and a viewport of 1600 by 1000.
    const double scale = bounds.width > bounds.height ? screen.height / bounds.height : screen.width / bounds.width;
    _map->setScale(scale);
    _map->setViewport({_map->viewport().x, _map->viewport().y, screen.width / scale, screen.height / scale});
    _map->dispatchEvent(MapEvent(MapEvent::MAP_RESIZE));
    // The corner was kept while the view changed size, so it has to be clamped again. This also
    // stops a glide that was aimed by the old size.
    moveTo(shiftX(), shiftY(), false);
}

void MapComponent::onDispose() {
    dropMap();
    AbstractComponent::onDispose();
}

void MapComponent::dropMap() {
    stopGlide();
    _levelToButton.clear();
    _mapProto.reset();
    // The field is emptied before the map is disposed, so code called on the way finds no map
    // instead of a half-dismantled one.
    if (const Ref<Map> map = std::exchange(_map, nullptr)) {
        // Nobody else would end the wait for a map that never gets ready.
        if (!map->visible() && Application::components()) {
            Application::components()->hidePreloader();
        }
        map->dispose();
    }
}

void MapComponent::onMapReady() {
    Application::components()->hidePreloader();
    _map->setVisible(true);
    dispatchEvent(MapComponentEvent(MapComponentEvent::READY));
}

void MapComponent::setViewportCorner(Point corner) {
    // The size belongs to `resize`; scrolling changes just the corner.
    _map->setViewport({corner.x, corner.y, _map->viewport().width, _map->viewport().height});
}

void MapComponent::stopGlide() {
    if (_dragTween) {
        std::exchange(_dragTween, nullptr)->stop();
    }
}

Point MapComponent::positionOf(const LevelPrototypeData* level) const {
    const IMapLevelButton* button = getButtonByLevel(level);
    if (!button) {
        throw Error("Level button does not exist");
    }
    return button->mapPosition();
}

} // namespace vavar
