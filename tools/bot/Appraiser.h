#pragma once

#include "bot/BoardSight.h"
#include "gamePrototype/modules/main/model/Session.h"

namespace vavar::match3 {

/// Judges how much a swap does for the goals that are still open, as a sensible player would.
class Appraiser {
public:
    Appraiser(const LevelModel& board, const Session& session);

    [[nodiscard]] int worthOf(const SwapOutcome& outcome) const;

private:
    /// What one unit of progress is worth; the fewer a goal asks for, the more each counts.
    [[nodiscard]] int need(TasksType type, int id = PLAIN_TASK_ID) const;
    [[nodiscard]] int need(const Item& item) const;

    [[nodiscard]] int worthOfHit(const Cell& cell, const Item* item) const;
    [[nodiscard]] int worthOfTouch(const Cell& cell, const Item* item) const;
    [[nodiscard]] int worthOfLayer(const Cell& cell) const;
    [[nodiscard]] int worthOfItem(const Item& item) const;

    const LevelModel& _board;
    const Session& _session;
    /// The cells that have an ingredient somewhere above them.
    CellSet _underIngredients;
};

} // namespace vavar::match3
