/*
 * Turns the board into a grid of numbers, one look per cell, and tries a swap by exchanging two of
 * them, searching for lines through both cells and exchanging them back. The grid is a copy made
 * in the constructor, so a changed board needs a new object. One object can serve many previews in
 * a row, but not two at once, because each changes the shared grid for a while.
 */
#include "bot/BoardSight.h"

namespace vavar::match3 {

namespace {

constexpr int SHORTEST_MATCH = 3;
constexpr int LINE_CLEARING_MATCH = 4;
constexpr int COLOR_CLEARING_MATCH = 5;

} // namespace

// Cells without an item keep the `NOTHING` that the array starts with.
BoardSight::BoardSight(const LevelModel& board) {
    for (const Item& item : board.items) {
        _looks[CellSet::indexOf(item.getPoint())] = lookOf(item);
        if (board.cellOf(item).isTypeForItem() && !item.isIngredient()) {
            _swappable |= CellSet(item.getPoint());
        }
    }
}

std::optional<SwapOutcome> BoardSight::preview(CellPoint from, CellPoint to) {
    if (!CellSet::onBoard(to) || !_swappable.contains(from) || !_swappable.contains(to)) {
        return std::nullopt;
    }
    Look& one = _looks[CellSet::indexOf(from)];
    Look& other = _looks[CellSet::indexOf(to)];

    SwapOutcome outcome{from, to};
    std::swap(one, other);
    addMatchesThrough(from, outcome);
    addMatchesThrough(to, outcome);
    // The search needs the swapped grid, and the next preview needs the old one.
    std::swap(one, other);

    // A cell that is both matched and swept by a row or colour counts only as matched.
    outcome.cleared = outcome.cleared - outcome.matched;
    return outcome.matched.empty() ? std::nullopt : std::optional(outcome);
}

BoardSight::Look BoardSight::lookOf(const Item& item) {
    // An item that does not match even itself must not form a run with its like.
    if (!item.compare(item)) {
        return NOTHING;
    }
    return item.isGrader() ? GRADER_KIND + item.grade : item.graphicId;
}

BoardSight::Look BoardSight::lookAt(CellPoint cell) const {
    return CellSet::onBoard(cell) ? _looks[CellSet::indexOf(cell)] : NOTHING;
}

CellSet BoardSight::runThrough(CellPoint cell, CellPoint step) const {
    CellSet run(cell);
    for (const CellPoint way : {step, CellPoint{-step.x, -step.y}}) {
        // The run stops at the edge because `lookAt` gives `NOTHING` there. The start cell must
        // therefore hold something else, or the loop would not end.
        for (CellPoint next = cell + way; lookAt(next) == lookAt(cell); next = next + way) {
            run |= CellSet(next);
        }
    }
    return run.size() >= SHORTEST_MATCH ? run : CellSet();
}

CellSet BoardSight::allAlike(Look look) const {
    CellSet alike;
    for (int y = 0; y < BOARD_SIZE; ++y) {
        for (int x = 0; x < BOARD_SIZE; ++x) {
            if (lookAt({x, y}) == look) {
                alike |= CellSet({x, y});
            }
        }
    }
    return alike;
}

void BoardSight::addMatchesThrough(CellPoint cell, SwapOutcome& outcome) const {
    if (lookAt(cell) == NOTHING) {
        return;
    }
    const CellSet across = runThrough(cell, {1, 0});
    const CellSet down = runThrough(cell, {0, 1});
    const bool isAngle = !across.empty() && !down.empty();
    outcome.matched |= across | down;
    // Exactly four in a line clear the row. Five do not, unless they are part of an angle, and
    // clear their colour instead.
    if (isAngle || across.size() == LINE_CLEARING_MATCH) {
        outcome.cleared |= CellSet::row(cell.y);
    }
    if (isAngle || down.size() == LINE_CLEARING_MATCH) {
        outcome.cleared |= CellSet::column(cell.x);
    }
    if (std::max(across.size(), down.size()) >= COLOR_CLEARING_MATCH) {
        outcome.cleared |= allAlike(lookAt(cell));
    }
}

} // namespace vavar::match3
