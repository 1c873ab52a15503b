// The half of the board model that makes new items.

#include "gamePrototype/modules/level/model/LevelModel.h"
#include "gamePrototype/modules/level/model/cons/Indexes.h"

namespace vavar::match3 {
namespace {

// Both bits together let a draw shut out colorers and graders at once.
constexpr ColorTable::Kinds SPECIAL_KINDS = ColorTable::bitOf(COLORER_KIND) | ColorTable::bitOf(GRADER_KIND);
constexpr double PERCENT = 100;

// For a colorer or a grader the drawn kind has done its work once the action is chosen, so
// `NO_COLOR` takes its place here.
void makeSpecial(Item& item, ItemAction action, ItemType type = ItemType::NORMAL) {
    item.graphicId = NO_COLOR;
    item.action = action;
    item.type = type;
}

} // namespace

// `NOTHING` asks for a drawn kind; another value is used as given. With `first` the draw avoids
// lines of three, and the item becomes neither an artifact nor gray.
Item& LevelModel::generateItem(int graphicId, Cell& cell, bool artifactGen, bool first) {
    const int kind = graphicId == ColorTable::NOTHING ? drawKind(cell, first) : graphicId;
    Item& item = addItem(cell);
    item.graphicId = kind;
    if (kind == COLORER_KIND || kind == GRADER_KIND) {
        makeSpecial(item, kind == COLORER_KIND ? ItemAction::COLORER : ItemAction::GRADER);
    }

    // The flag keeps one cell from making two artifacts in a row. The spider and ingredient
    // counters advance inside `turnIntoArtifact`, so an item ruled out here does not count towards
    // them.
    const bool mayBeArtifact = artifactGen && cell.ingredient && !first && !cell.prevItemIsArtifact;
    cell.prevItemIsArtifact = mayBeArtifact && turnIntoArtifact(item);

    // `grayProb` is a percentage: at 25 a draw of 0.2 gives 20 and grays the gem, while 0.25 does
    // not. This comes after the artifact step, since a gem that became a spider must not turn
    // gray.
    if (!first && item.pureMonster()) {
        item.grayed = random.next() * PERCENT < grayProb;
    }
    return item;
}

// A refused call clears the flag, so with a step of 1 and enough ingredients left, successive
// calls give an item, null, then an item again. Spiders are not considered here.
Item* LevelModel::generateIngredient(Cell& cell) {
    cell.prevItemIsArtifact = cell.ingredient && !cell.prevItemIsArtifact && isIngredientDue();
    if (!cell.prevItemIsArtifact) {
        return nullptr;
    }
    Item& item = addItem(cell);
    makeSpecial(item, ItemAction::NONE, ItemType::INGREDIENT);
    return &item;
}

// The kind is drawn beforehand because `generateItem` cannot pass on forbidden kinds. Its `first`
// then keeps the gem from turning gray or into an artifact.
Item& LevelModel::generatePlainGem(Cell& cell) {
    return generateItem(drawKind(cell, true, SPECIAL_KINDS), cell, false, true);
}

// This gem never enters the store or a cell, so its id stays `NO_ITEM`.
Item LevelModel::generateColorItem(int graphicId) {
    Item gem;
    gem.graphicId = graphicId;
    return gem;
}

Item& LevelModel::addItem(Cell& cell) {
    Item& item = *items.add();
    item.frozen = cell.isFrozen();
    putItem(item, cell);
    return item;
}

// If the first draw finds nothing, the second try also shuts out kinds that would complete a line,
// even without `first`. The last resort, `FALLBACK_COLOR`, ignores both limits.
int LevelModel::drawKind(const Cell& cell, bool first, ColorTable::Kinds forbidden) {
    int kind = first ? getRandomIdWithCheck(cell, forbidden) : colors.getRandomIdWithWeight(random, forbidden);
    if (kind == ColorTable::NOTHING) {
        kind = tryToGenerateUniqueItem(cell, forbidden);
    }
    return kind == ColorTable::NOTHING ? FALLBACK_COLOR : kind;
}

int LevelModel::getRandomIdWithCheck(const Cell& cell, ColorTable::Kinds forbidden) {
    return colors.getRandomIdWithWeight(random, forbidden | kindsCompletingLine(cell));
}

int LevelModel::tryToGenerateUniqueItem(const Cell& cell, ColorTable::Kinds forbidden) const {
    return colors.firstAllowed(forbidden | kindsCompletingLine(cell));
}

// The cell's own item is not looked at, so the cell may be empty or full. For a cell at (3, 2),
// items of kind 4 at (1, 2) and (2, 2) match the first pair and set the bit of 4. A pair with an
// item missing is skipped.
ColorTable::Kinds LevelModel::kindsCompletingLine(const Cell& cell) const {
    ColorTable::Kinds kinds = 0;
    for (const auto& [oneOffset, otherOffset] : Indexes::LINE_PAIRS) {
        const Item* one = getItemByPoint(cell.getPoint() + oneOffset);
        const Item* other = getItemByPoint(cell.getPoint() + otherOffset);
        if (one && other && one->graphicId == other->graphicId) {
            kinds |= ColorTable::bitOf(one->graphicId);
        }
    }
    return kinds;
}

// Ingredients wait until the last spider has come.
bool LevelModel::turnIntoArtifact(Item& item) {
    // A zero step turns spiders off, and ingredients may then come at once. While spiders remain,
    // the ingredient counter stands still here.
    const bool spidersRemain = spiderLeft != 0 && spiderStep != 0;
    if (spidersRemain && isSpiderDue()) {
        makeSpecial(item, ItemAction::SPIDER);
        return true;
    }
    if (!spidersRemain && isIngredientDue()) {
        makeSpecial(item, ItemAction::NONE, ItemType::INGREDIENT);
        return true;
    }
    return false;
}

// Asking counts as a step and a yes uses up a spider, so the caller must first check that some are
// left. With a step of 3 the third call is due; if a spider is still on the board, the count runs
// on past 3 and the first call after it has gone succeeds.
bool LevelModel::isSpiderDue() {
    if (++spiderCurrent < spiderStep || std::ranges::any_of(items, &Item::isSpider)) {
        return false;
    }
    spiderCurrent = 0;
    --spiderLeft;
    return true;
}

// This too changes the counters: with a step of 4, three calls fail and the fourth takes one
// ingredient off the stock. With none left or a zero step, the count does not move.
bool LevelModel::isIngredientDue() {
    if (ingredientLeft == 0 || ingredientStep == 0 || ++ingredientCurrent != ingredientStep) {
        return false;
    }
    ingredientCurrent = 0;
    --ingredientLeft;
    return true;
}

} // namespace vavar::match3
