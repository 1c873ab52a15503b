#pragma once

#include "gamePrototype/base/BaseCommand.h"
#include "gamePrototype/modules/level/LevelConfig.h"
#include "gamePrototype/settings/ConstantsVO.h"

namespace vavar::match3::board {

/// Base of every rule of the board. A command changes the model, writes what it did as logs, and
/// starts the next step, at once or once the view has had time to show this one.
class LevelCommand : public BaseCommand {
public:
    LevelCommand(LevelConfig& module, const LevelEvent& cause)
        : BaseCommand(module), level(module), model(module.model), event(cause) {}

    void execute() override;

protected:
    /// The pause between two steps that have nothing to show.
    static constexpr Seconds SHORT_PAUSE = 0.05;

    virtual void levelExecute() {}

    void dispatch(Event&& next) { dispatchForChannel(Modules::NONE, std::move(next)); }
    void dispatch(std::string_view step) { dispatch(LevelEvent(step)); }
    void delay(Seconds wait, std::string_view step) { delay(wait, LevelEvent(step)); }
    template <std::derived_from<Event> EventClass>
    void delay(Seconds wait, EventClass next, bool canDuplicate = false) {
        level.delayManager.add(wait, std::move(next), canDuplicate);
    }
    void removeDelay(std::string_view step) { level.delayManager.remove(step); }

    void setEnabled(bool value);
    /// Disables the board for an action of the player, which then has the only chain of steps.
    void beginPlayerAction();
    void playSound(std::string_view id);
    static void error(std::string_view message);

    /// Writes a log, reports its points at once and its goals a little later. Gives its key.
    int addLog(Log log);
    /// As `addLog`, unless the log has no entries.
    void addLogIfAny(Log log);
    [[nodiscard]] static LogItem getItemLog(const Item& item, bool toRemove = true);
    [[nodiscard]] static LogItem getCellLog(const Cell& tree);
    [[nodiscard]] static LogItem getPlaceLog(const Item& item);
    [[nodiscard]] static LogItem getLayerLog(const Cell& cell, CellType layer);

    /// Exchanges two items and logs it.
    void replaceItems(Item* item1, Item* item2, LogType type, int itemId);
    /// Takes an item off the board and gives its entry for a removal log.
    [[nodiscard]] LogItem takeItem(const Item& item);
    /// Takes a layer of dust off the cell, unless it has been hit in this step.
    static void blowDust(Cell& cell, LogItemStore& changes);
    /// Feeds the counters next to a match whose items are still on the board.
    void checkCounters(const Match& match, bool afterSwap);
    [[nodiscard]] bool isAllFrozen(const Match& match) const;
    void clearCountJust();

    /// What stars and fruit may land on, in random order: items of the goal colours, and the other gems.
    [[nodiscard]] LogItemStore getTreeCellTargets();
    [[nodiscard]] LogItemStore getTreeCellNotTargets();

    LevelConfig& level;
    LevelModel& model;
    const LevelEvent& event;

private:
    [[nodiscard]] LogItemStore getTargets(bool ofGoalColor);
    void sendScore(const Log& log);
    void sendTask(const Log& log);
};

} // namespace vavar::match3::board
