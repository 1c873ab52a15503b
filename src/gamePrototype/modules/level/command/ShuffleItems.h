#pragma once

#include "gamePrototype/modules/level/command/LevelCommand.h"

namespace vavar::match3::board {

/// Hands a settled board back to the player or, if it has no move, reshuffles it. A board that ten
/// reshuffles do not cure is dealt plain gems; if even that fails, the player may still use boosters.
class ShuffleItems final : public LevelCommand {
public:
    using LevelCommand::LevelCommand;

private:
    void levelExecute() override;

    using Arrangement = std::vector<std::pair<Cell*, Item*>>;

    void handToPlayer();
    void reshuffle();
    void dealPlainGems();
    /// The items that may move, each in its present cell.
    [[nodiscard]] Arrangement movableItems();
    [[nodiscard]] Arrangement drawArrangement();
    static void apply(const Arrangement& arrangement);
};

} // namespace vavar::match3::board
