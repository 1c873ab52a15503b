#pragma once

#include "gamePlatform/controllers/core/ComponentController.h"
#include "runtime/base/Geometry.h"
#include "runtime/base/Timer.h"

namespace vavar {

class KeyboardEvent;
class MapComponent;
class MapComponentEvent;
class TransformGesture;
class UserLevelData;
class WheelEvent;

/// Turns drags and the wheel into movement of the map, and taps on its elements into dialogs and
/// gifts. It also brings the overlay and the music along when the map is shown.
class MapComponentController final : public ComponentController {
public:
    // In map units.
    static constexpr double RELEASE_MAX_INERTIA = 1200;
    static constexpr double WHEEL_DELTA_MULTIPLIER = 1600;
    /// A touch that has dragged the map further than this is no tap.
    static constexpr double RELEASE_THRESHOLD = 170;

    MapComponentController(MapComponent* component, const ComponentControllerInfo& args);

    /// Opens the start dialog, unless the level is locked or behind a gate.
    void tryOpenLevel(UserLevelData* level);
    void destroy() override;

private:
    void destruct() override;
    [[nodiscard]] MapComponent& screen() const;
    void retire();

    void onShow();
    void onDragBegin();
    void onDrag();
    void onDragEnd();
    void onWheel(WheelEvent& event);
    void moveBy(Point distance, bool tweened);
    void onKeyDown(KeyboardEvent& event);

    [[nodiscard]] bool wasDragged() const { return _dragOffset.length() > RELEASE_THRESHOLD; }
    void onLevelBegin(MapComponentEvent& event);
    void onFriendHelp(MapComponentEvent& event);
    void onNpcQuest();
    void onMapChange(MapComponentEvent& event);

    /// Null once the controller has retired.
    Ref<TransformGesture> _drag;
    Point _dragLastIncrement;
    Point _dragOffset;
    Timer _dragReset;
    Ref<LevelPrototypeData> _focus;
};

} // namespace vavar
