#pragma once

#include "gamePrototype/modules/level/view/fx/LevelEffects.h"
#include "runtime/base/Timer.h"
#include "runtime/motion/Tween.h"

namespace vavar::match3 {

class AlienItem;
class BaseItem;

/// Turns each log of the board into moves, clip sequences, effects and sounds, and lets the
/// creatures fidget in between. When a log arrives the model already holds the state after it, and
/// the log says where things came from. An entry whose view is missing is skipped.
class LevelAnimator final : public Owner {
public:
    static constexpr Milliseconds IDLE_INTERVAL = 500;

    LevelAnimator(LevelView& view, const LevelModel& model, const ModuleDisplay& display, FrameClock& clock);

    void execute(const Log& log);
    /// Whether a later step of some animation is still to come.
    [[nodiscard]] bool busy() const { return _effects.busy(); }
    /// After this nothing that was scheduled runs.
    void destroy();

private:
    using Handler = void (LevelAnimator::*)(const Log&);

    [[nodiscard]] static Handler getMethod(LogType type);
    [[nodiscard]] AlienItem* alienOf(int id) const;
    void onIdleAnimationTimer();

    void createItems(const Log& log);
    void replaceItems(const Log& log);
    void shuffleItems(const Log& log);
    void slideToCells(const Log& log, Seconds time, Easing easing);
    void gravity(const Log& log);
    void dropItem(const LogItem& entry, const Item& item, int lowestRow);

    void removeCombination(const Log& log);
    void removeItems(const Log& log);
    void collectGoal(AlienItem& view);
    TweenBuilder<BaseItem> fadeAway(BaseItem& view, Seconds delay, Seconds time);
    [[nodiscard]] Callback<> removalOf(const BaseItem& view);
    void removeIngredients(const Log& log);

    void changeCounter(const Log& log);
    void updateCounter(const LogItem& entry);
    void animateCounter(const Log& log);
    void addCounter(const Log& log);
    void counterFly(const LogItem& entry);
    void superFly(const Log& log);
    void showStarFX(const Log& log);

    void graySet(const Log& log);
    void grayDrop(const Log& log);
    void gradeChange(const Log& log);
    void colorChange(const Log& log);
    void changeFrozen(const Log& log);
    void blockChange(const Log& log);
    /// False if that obstacle is no goal of the level.
    bool collectObstacle(CellType obstacle, Point position);

    void hintMatch(const Log& log);
    void treeItemsFly(const Log& log);

    LevelView& _view;
    const LevelModel& _model;
    LevelEffects _effects;
    Timer _idleTimer;
};

} // namespace vavar::match3
