#pragma once

#include "gamePrototype/modules/level/command/LevelCommand.h"

namespace vavar::match3::board {

/// One step of the cascade. It removes every match, with the line or colour that a large one clears.
/// When there is none it takes a fruitless swap back, lets spiders and trees act, or lets the board settle.
class FindMatches final : public LevelCommand {
public:
    using LevelCommand::LevelCommand;

private:
    void levelExecute() override;

    void clearBlockChanged();
    [[nodiscard]] std::vector<Match> findExtraFives(std::span<const Match> matches);
    void countStep(bool foundMatches);
    void continueCascade();
    void goOnWithoutMatches();
    void revertSwap();
    void settle();

    /// With `onlySuper` the match's own items are left alone.
    void removeCombination(Match& match, bool onlySuper = false);
    void hitOwnItems(const Match& match);
    void hitLines(const Match& match);
    void hitColor(const Match& match);
    void checkForRemove(const Match& match, Item* item, Cell& cell, bool original);
    void ripen(Item& grader, bool original);
    void record(const Item& item, bool toRemove, bool original);
    void applyHits(const Match& match, std::optional<Item> mainItem);
    [[nodiscard]] CellPoint findCrossPoint(const Match& match) const;
    [[nodiscard]] bool isMatched(const Item* item) const;

    /// What the match being removed has hit so far.
    struct Hits {
        LogItemStore items;
        LogItemStore blocks;
        LogItemStore frozen;
        LogItemStore grades;
    };

    bool _afterSwap = false;
    std::vector<int> _allremoveIDs;
    std::vector<int> _logIds;
    Hits _hits;
};

} // namespace vavar::match3::board
