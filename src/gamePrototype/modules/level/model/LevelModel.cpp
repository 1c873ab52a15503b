/*
 * Builds and changes the board's state: its cells, goals and logs, and the link between items and
 * cells. The lines own the cells, while _cells is a flat list of pointers that lookups by
 * coordinates index, so the order of addCell calls matters. Random colours come from the model's
 * own generator, so an extra draw shifts the later ones.
 */
#include "gamePrototype/modules/level/model/LevelModel.h"

#include "gamePrototype/settings/ConstantsVO.h"

namespace vavar::match3 {

const FieldTable& LevelModel::fields() const {
    // Built once and shared by all models, as it names members and holds no values. State that is
    // not listed, such as the goals and the colour table, is not reached through it.
    static const FieldTable TABLE{
        field<&LevelModel::width>("width"),
        field<&LevelModel::height>("height"),
        field<&LevelModel::lines>("lines"),
        field<&LevelModel::items>("items"),
        field<&LevelModel::lastLog>("lastLog"),
        field<&LevelModel::borderColor>("borderColor"),
        field<&LevelModel::grayProb>("grayProb"),
        field<&LevelModel::ingredientStep>("ingredientStep"),
        field<&LevelModel::ingredientCurrent>("ingredientCurrent"),
        field<&LevelModel::ingredientLeft>("ingredientLeft"),
        field<&LevelModel::spiderStep>("spiderStep"),
        field<&LevelModel::spiderCurrent>("spiderCurrent"),
        field<&LevelModel::spiderLeft>("spiderLeft"),
        field<&LevelModel::minPossibleMoves>("minPossibleMoves"),
        field<&LevelModel::playing>("playing"),
        field<&LevelModel::enabled>("enabled"),
        field<&LevelModel::regime>("regime"),
        field<&LevelModel::tasksDone>("tasksDone"),
        field<&LevelModel::isSuper>("isSuper"),
        field<&LevelModel::superTurns>("superTurns"),
        field<&LevelModel::replaceIds>("replaceIds"),
        field<&LevelModel::matchNumber>("matchNumber"),
        field<&LevelModel::boosterUseTurn>("boosterUseTurn"),
        field<&LevelModel::actionsDone>("actionsDone"),
        field<&LevelModel::needCheckTrees>("needCheckTrees"),
    };
    return TABLE;
}

void LevelModel::dispose() {
    logger.addSignal.removeAll();
    Unit::dispose();
}

void LevelModel::reset() {
    width = 0;
    height = 0;
    // These pointers go before the lines that own the cells, or they would dangle.
    _cells.clear();
    _goals.clear();
    items.removeAll();
    lines.removeAll();
    logger.removeAll();
    borderColor = DEFAULT_BORDER_COLOR;
    globalTargetPoints.clear();
    colors = {};
    sources.clear();
    exits.clear();
    replaceIds.clear();
    // Other flags, such as enabled, playing and regime, keep their values through a reset.
    tasksDone = false;
    isSuper = false;
}

Cell& LevelModel::addCell(int x, int y) {
    Line* line = lines.get(x);
    Cell& cell = *(line ? line : lines.add(x))->add(y);
    cell.indexX = x;
    cell.indexY = y;
    // Cells must arrive column by column, each from the top, because getCell computes x * height +
    // y. With a height of 9, cell (2, 3) has to be entry 21.
    _cells.push_back(&cell);
    return cell;
}

const Item* LevelModel::getItemFromStore(const ItemStore& store, int x, int y) {
    const auto found = std::ranges::find(store, CellPoint{x, y}, &Item::getPoint);
    return found == store.end() ? nullptr : &*found;
}

const Cell* LevelModel::getRandomCell(Random& generator) const {
    const Line* line = lines.getRandomLine(generator);
    return line ? line->getRandomCell(generator) : nullptr;
}

Cell* LevelModel::treeOver(const Cell& cell) {
    // A covering block counts as a tree only if its corner has a blockCounter above 0.
    Cell* corner = cell.existParentBlock ? getCell(cell.parentBlockX, cell.parentBlockY) : nullptr;
    return corner && corner->blockCounter > 0 ? corner : nullptr;
}

void LevelModel::setGoals(std::span<const CounterId> goals) {
    // Appends, so goals from several calls add up until reset clears them.
    _goals.insert(_goals.end(), goals.begin(), goals.end());
}

bool LevelModel::isGoal(int graphicId, ItemAction action, int grade) const {
    // A grader counts towards a goal only from LAST_GRADE on.
    if (action == ItemAction::GRADER && grade < Item::LAST_GRADE) {
        return false;
    }
    return std::ranges::find(_goals, CounterId{actionIdToTarget(action, graphicId), action}) != _goals.end();
}

double LevelModel::getGoalScore(ItemAction action) {
    switch (action) {
    case ItemAction::COLORER:
        return constants().SCORES_COLORER;
    case ItemAction::GRADER:
        return constants().SCORES_GRADER;
    case ItemAction::SPIDER:
        return constants().SCORES_SPIDER;
    default:
        return constants().SCORES_DEFAULT;
    }
}

int LevelModel::getRandomColorTarget() {
    std::array<int, COLOR_COUNT> targets{};
    std::size_t count = 0;
    for (int color = 1; color <= COLOR_COUNT; ++color) {
        if (isGoal(color, ItemAction::NONE, 0)) {
            targets[count++] = color;
        }
    }
    // Only the filled front is offered: with goal colours 2 and 5, the pick is between two entries
    // and not the zeros behind them.
    const std::span found(targets.data(), count);
    return found.empty() ? 0 : random.pick(found);
}

int LevelModel::getRandomFruitColor() {
    // Colours start at 1, so 0 can stand for no goal colour.
    if (const int target = getRandomColorTarget()) {
        return target;
    }
    std::vector<int> enabledColors;
    // Kinds that are not colours are dropped, and the pick ignores the table's weights.
    std::ranges::copy_if(colors.graphicIds, std::back_inserter(enabledColors), isColor);
    return enabledColors.empty() ? FALLBACK_COLOR : random.pick(enabledColors);
}

void LevelModel::growFruit(Cell& tree) {
    // The old colours are cleared first, so a tree holds exactly blockCounter of them, or none if
    // that is 0.
    tree.treeColors.clear();
    for (int fruit = 0; fruit < tree.blockCounter; ++fruit) {
        tree.treeColors.push_back(getRandomFruitColor());
    }
}

int LevelModel::addLog(Log log) {
    // Taken before the add, when the length is the key of the new log: with 4 logs stored, lastLog
    // becomes 4.
    lastLog = logger.length();
    return logger.add(std::move(log));
}

void LevelModel::putItem(Item& item, Cell& cell) {
    cell.itemId = item.id;
    item.x = cell.indexX;
    item.y = cell.indexY;
}

std::unique_ptr<Item> LevelModel::removeItem(int id) {
    if (const Item* item = items.get(id)) {
        // The cell is found through the item's own coordinates, so it has to be emptied while the
        // item still exists.
        cellOf(*item).itemId = NO_ITEM;
    }
    // Ownership passes to the caller. Ignoring the result destroys the item, and earlier pointers
    // to it must not be used again.
    return items.remove(id);
}

} // namespace vavar::match3
