/*
 * Turns moves on the level's board into touches on the simulator. A cell is mapped to window
 * pixels through the view on the stage, checked for anything that covers it, and then tapped or
 * dragged. playTurn() joins this with the bot: it waits until the board rests, asks for a swap,
 * swipes, and makes sure that the turn was counted.
 */
#include "finger/BoardFinger.h"

#include "gamePrototype/ProjectRoot.h"
#include "gamePrototype/modules/level/view/BoardGeometry.h"
#include "gamePrototype/modules/level/view/LevelMediator.h"
#include "runtime/base/Errors.h"
#include "runtime/display/Stage.h"

namespace vavar::match3 {

namespace {

/// Long enough for the bonus that plays out sixty moves.
constexpr Seconds PATIENCE = 600;
// In the stage's units; swipe() scales it to pixels.
constexpr double SWIPE_LENGTH = 1.5 * BaseItem::DELTA;

const LevelView& boardView() {
    const LevelMediator* mediator = LevelMediator::current();
    if (!mediator || !mediator->view().stage()) {
        throw Error("there is no board on the stage");
    }
    return mediator->view();
}

bool levelHasEnded() {
    const ProjectRoot& root = ProjectRoot::inst();
    return !root.board() || root.session()->isFinish;
}

} // namespace

Point BoardFinger::placeOf(CellPoint cell) const {
    return _phone.stage().toWindow().map(boardView().localToGlobal(cornerOf(cell) + HALF_CELL));
}

Point BoardFinger::reach(CellPoint cell) const {
    const Point place = placeOf(cell);
    const Cell* square = ProjectRoot::inst().board()->getCellByPoint(cell);
    if (!square) {
        throw Error(fmt::format("the board has no cell {} {}", cell.x, cell.y));
    }
    // A cell that is none skips this test, so a touch there reaches whatever lies at that place.
    if (!square->isNone() && !boardView().contains(_phone.objectAt(place))) {
        throw Error(fmt::format("something covers the cell {} {}", cell.x, cell.y));
    }
    return place;
}

void BoardFinger::tap(CellPoint cell) {
    _phone.tap(reach(cell));
}

void BoardFinger::swipe(Swap swap) {
    const Point start = reach(swap.cell);
    const CellPoint step = getOffset(swap.direction).value();
    // One factor serves both axes, so the window's scale must be uniform. With a scale of 2, a
    // step of {1, 0} drags 3 * DELTA pixels to the right.
    const double pixels = SWIPE_LENGTH * _phone.stage().toWindow().a;
    _phone.drag(start, start + Point{step.x * pixels, step.y * pixels});
}

bool BoardFinger::awaitTurn() {
    // The end is tested first, so the session is not asked once the board has gone.
    if (!_phone.runUntil([] { return levelHasEnded() || ProjectRoot::inst().session()->enabled; }, PATIENCE)) {
        throw Error("the board does not come to rest");
    }
    return !levelHasEnded();
}

bool BoardFinger::playTurn(Bot& bot) {
    if (!awaitTurn()) {
        return false;
    }
    ProjectRoot& root = ProjectRoot::inst();
    const std::optional<Swap> swap = bot.chooseSwap(*root.board(), *root.session());
    if (!swap) {
        throw Error("the board has no swap that makes a match");
    }
    // Read before the swipe, as the change in this count is the only proof that the board took the
    // swap.
    const int turnsBefore = root.state().turnsMade;
    swipe(*swap);
    if (!_phone.runUntil([&] { return root.state().turnsMade != turnsBefore; }, 1)) {
        throw Error(fmt::format("the board did not take the swap {} {} {}", swap->cell.x, swap->cell.y,
                                nameOf(swap->direction)));
    }
    return true;
}

} // namespace vavar::match3
