#pragma once

#include "gamePrototype/modules/level/command/LevelCommand.h"

#include <set>

namespace vavar::match3::board {

/// Base of the rules by which a match feeds the counters of the goal items and the charges of the
/// trees next to it.
class CheckCounters : public LevelCommand {
public:
    using LevelCommand::LevelCommand;

protected:
    [[nodiscard]] const Match& match() const { return *event.match; }
    [[nodiscard]] bool isEligible(const Item& item) const;
    /// The ids of the items that are next to the match and not in it.
    [[nodiscard]] std::set<int> getItemsNearCells() const;

    void raise(Item& item, int step);
    void chargeNearTrees(int step);
    /// The trails to the raised counters start from the item `mainId`.
    void writeLogs(int mainId);

    LogItemStore changed;

private:
    /// The places around each item of the match that is still on the board, whether or not they exist.
    [[nodiscard]] std::vector<CellPoint> placesAround() const;
    [[nodiscard]] std::vector<Cell*> getCountCellsNearCells();

    LogItemStore _raised;
};

/// The rule for the matches of a cascade.
class CheckCountersAuto final : public CheckCounters {
public:
    using CheckCounters::CheckCounters;

private:
    void levelExecute() override;
};

/// The rule for the matches that a swap makes. It also lets the other counters run down.
class CheckCountersUser final : public CheckCounters {
public:
    using CheckCounters::CheckCounters;

private:
    void levelExecute() override;
    /// Says whether the counter dropped.
    bool decay(Item& item) const;
};

} // namespace vavar::match3::board
