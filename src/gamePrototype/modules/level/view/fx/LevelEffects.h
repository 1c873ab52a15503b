#pragma once

#include "gamePrototype/balance/LevelNames.h"
#include "gamePrototype/modules/level/model/vo/Log.h"
#include "gamePrototype/modules/level/view/fx/Particles.h"
#include "runtime/base/FrameClock.h"

namespace vavar::match3 {

class LevelModel;
class LevelView;
class ModuleDisplay;

/// What the animator shows around the items: the effects that the configuration gives to events,
/// trails, and flights to the HUD. Every point is in the board's units.
class LevelEffects final : public Owner {
public:
    /// A goal of the level: its type and id.
    using Task = std::pair<TasksType, int>;

    LevelEffects(LevelView& view, const LevelModel& model, const ModuleDisplay& display, FrameClock& clock)
        : _view(view), _model(model), _display(display), _clock(clock) {}

    /// Never calls at once. What the function uses must last as long as the board.
    void delayedCall(Seconds delay, std::function<void()> call);
    /// Whether a delayed call is waiting.
    [[nodiscard]] bool busy() const { return _delayedCalls > 0; }

    /// Where a goal's icon is, as the corner of a cell; nothing if the level has no such goal.
    [[nodiscard]] std::optional<Point> getItemCoords(Task task) const;
    [[nodiscard]] Point starPoint() const;
    [[nodiscard]] Point boosterPoint(int number) const;

    /// Sends a trail from the anchor to the goal's icon, which bumps when it arrives, and takes the
    /// anchor out of the overlay. False if the level has no such goal.
    bool animateElementToTarget(DisplayObject& anchor, Task task);
    void showStarTrail(std::string texture, std::string_view event, const Flight& flight);
    /// The trail that raises the counter of an item or a tree, and its landing there.
    void showCounterTrail(DisplayObjectContainer& layer, const Flight& flight, DisplayObject& target);

    /// Plays an event's sounds and starts its effects where a removal took place.
    void showEffect(std::string_view event, const Log& log);
    void showPointEffect(std::string_view event, Point point);
    /// At the cell that a view stands in.
    void showItemEffect(std::string_view event, const DisplayObject& view);

private:
    void playSoundsOf(std::string_view event) const;
    void animateCounterLand(DisplayObject& target);
    void scheduleAtCell(const EffectVO& effect, CellPoint cell, Direction orientation);
    void schedule(const EffectVO& effect, Point position, Direction orientation);
    void startEffect(const EffectVO& effect, Point position, Direction orientation);

    LevelView& _view;
    const LevelModel& _model;
    const ModuleDisplay& _display;
    FrameClock& _clock;
    int _delayedCalls = 0;
};

} // namespace vavar::match3
