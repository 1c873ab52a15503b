#pragma once

#include "bot/CellSet.h"
#include "gamePrototype/modules/level/model/LevelModel.h"

namespace vavar::match3 {

/// What a player can tell that a swap will do, before anything falls.
struct SwapOutcome {
    CellPoint from;
    CellPoint to;
    CellSet matched;
    /// The rest of the rows, columns and colours that large matches clear.
    CellSet cleared;

    /// Where the item that ends up in a cell is now.
    [[nodiscard]] CellPoint origin(CellPoint cell) const { return cell == from ? to : cell == to ? from : cell; }
};

/// The board as it looks, in a form that makes trying a swap cheap.
class BoardSight {
public:
    explicit BoardSight(const LevelModel& board);

    /// Nothing if a finger cannot make the swap, or it would be taken back.
    [[nodiscard]] std::optional<SwapOutcome> preview(CellPoint from, CellPoint to);

private:
    /// Items match if they look the same, unless they look like `NOTHING`.
    using Look = int;
    static constexpr Look NOTHING = 0;

    [[nodiscard]] static Look lookOf(const Item& item);
    [[nodiscard]] Look lookAt(CellPoint cell) const;
    [[nodiscard]] CellSet runThrough(CellPoint cell, CellPoint step) const;
    [[nodiscard]] CellSet allAlike(Look look) const;
    void addMatchesThrough(CellPoint cell, SwapOutcome& outcome) const;

    std::array<Look, BOARD_SIZE * BOARD_SIZE> _looks{};
    CellSet _swappable;
};

} // namespace vavar::match3
