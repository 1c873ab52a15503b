#pragma once

#include "gamePlatform/controllers/IMapScreen.h"
#include "gamePlatform/display/components/AbstractComponent.h"
#include "gamePlatform/display/map/Map.h"

namespace vavar {

class IMapLevelButton;
class LevelPrototypeData;
class Tween;

/// The screen "map". It shows one `Map` at a time, fitted to the screen, moves its viewport, and
/// lets its time run while nothing covers it.
class MapComponent final : public AbstractComponent, public IMapScreen {
public:
    MapComponent(ComponentInfo info, ComponentControllerInfo args);

    /// Both are null until a map is shown.
    [[nodiscard]] Map* map() const { return _map; }
    [[nodiscard]] MapPrototype* mapPrototype() const { return _mapProto; }

    /// The viewport's top left corner.
    [[nodiscard]] int shiftX() const;
    [[nodiscard]] int shiftY() const;
    /// The window's points to a map unit.
    [[nodiscard]] double shiftScale() const;

    void moveToMap(MapPrototype* prototype);
    /// Centres the level's button, on whichever map that is. This and `levelInRange` throw for a
    /// level without a map or a button.
    void moveToLevel(const LevelPrototypeData* level, bool tweened = false);
    /// Puts the viewport's top left corner there, as far as the map reaches.
    void moveTo(int x, int y, bool tweened);

    [[nodiscard]] bool levelInRange(const LevelPrototypeData* level) const;
    /// Null for a level of another map.
    [[nodiscard]] IMapLevelButton* getButtonByLevel(const LevelPrototypeData* level) const;
    void refreshLevelButton(UserLevelData* level) override;

    void show() override;
    void advanceTime(Seconds elapsed);

private:
    void resize() override;
    void onDispose() override;
    void dropMap();
    void onMapReady();
    void setViewportCorner(Point corner);
    void stopGlide();
    [[nodiscard]] Point positionOf(const LevelPrototypeData* level) const;

    Ref<MapPrototype> _mapProto;
    Ref<Map> _map;
    std::unordered_map<const LevelPrototypeData*, IMapLevelButton*> _levelToButton;
    Ref<Tween> _dragTween;
    Timer _ticker;
};

} // namespace vavar
