/*
 * Chooses the border tile for a square of the board and builds its image. The square's own state
 * selects one of two rule tables, the four neighbours are compared with the rules there, and the
 * rule that fits gives a code. That code is an index into the tile table, which tells the texture,
 * the mirroring and the rotation. The rules and the tile table must therefore be changed together.
 */
#include "gamePrototype/modules/level/view/BorderTiles.h"

#include "gamePrototype/display/BaseSprite.h"
#include "gamePrototype/modules/level/model/LevelModel.h"
#include "gamePrototype/modules/level/view/BoardGeometry.h"

#include <numbers>

namespace vavar::match3 {

namespace {

constexpr double TILE_SIZE = 90;
constexpr Point TILE_OVERHANG{7, 7};
constexpr double QUARTER_TURN = std::numbers::pi / 2;

/// A tile is mirrored and turned about its middle, so it stays on its square.
struct Tile {
    std::string_view texture;
    double scaleX = 1;
    double scaleY = 1;
    int quarterTurns = 0;
};

// The position in this array is the code used by the rules, so inserting or reordering an entry
// changes what existing codes draw.
constexpr std::array<Tile, 25> bgMapper{{
    {"tile_full_around"},
    {"tile_full_corner"},
    {"tile_full_corner", -1, 1},
    {"tile_full_corner", -1, -1},
    {"tile_full_corner", 1, -1},
    {"tile_empty_side"},
    {"tile_empty_side", 1, -1},
    {"tile_empty_side", 1, 1, -1},
    {"tile_empty_side", 1, 1, 1},
    {"tile_full_side", 1, -1},
    {"tile_full_side"},
    {"tile_full_side", 1, 1, 1},
    {"tile_full_side", 1, 1, -1},
    {"tile_full_centre"},
    {"tile_empty_side"},
    {"tile_empty_side", 1, -1},
    {"tile_empty_side", 1, 1, -1},
    {"tile_empty_side", 1, 1, 1},
    {"tile_empty_centre"},
    {"tile_empty_centre", 1, 1, 1},
    {"tile_empty_corner", 1, 1, 1},
    {"tile_empty_corner", 1, 1, 2},
    {"tile_empty_corner", 1, 1, -1},
    {"tile_empty_corner"},
    {"tile_empty_around"},
}};

/// What lies beside a cell. A rule may ask for either of two.
enum Side { OPEN = 1, HOLE = 2, OFF = 4, CLOSED = HOLE | OFF };

// The order of `sides` has to be that of NEIGHBOURS, because the two are compared pair by pair.
struct Rule {
    int code;
    /// Up, down, right and left.
    std::array<Side, 4> sides;
};

constexpr std::array<CellPoint, 4> NEIGHBOURS{{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}};
constexpr int PLAIN_TILE = 0;

// No two rules of this table fit the same neighbours, so their order does not affect the result.
// Combinations not listed, such as a single closed side, fall back to PLAIN_TILE.
constexpr std::array<Rule, 9> PLAYABLE_RULES{{
    {13, {CLOSED, CLOSED, CLOSED, CLOSED}},
    {1, {CLOSED, OPEN, OPEN, CLOSED}},
    {2, {CLOSED, OPEN, CLOSED, OPEN}},
    {3, {OPEN, CLOSED, CLOSED, OPEN}},
    {4, {OPEN, CLOSED, OPEN, CLOSED}},
    {9, {OPEN, CLOSED, CLOSED, CLOSED}},
    {10, {CLOSED, OPEN, CLOSED, CLOSED}},
    {11, {CLOSED, CLOSED, CLOSED, OPEN}},
    {12, {CLOSED, CLOSED, OPEN, CLOSED}},
}};

// Here a hole and the outside of the board are told apart: with the other three sides open, OFF
// above gives 5 and HOLE above gives 14.
constexpr std::array<Rule, 13> HOLE_RULES{{
    {24, {OPEN, OPEN, OPEN, OPEN}},
    {5, {OFF, OPEN, OPEN, OPEN}},
    {6, {OPEN, OFF, OPEN, OPEN}},
    {7, {OPEN, OPEN, OPEN, OFF}},
    {8, {OPEN, OPEN, OFF, OPEN}},
    {14, {HOLE, OPEN, OPEN, OPEN}},
    {15, {OPEN, HOLE, OPEN, OPEN}},
    {16, {OPEN, OPEN, OPEN, HOLE}},
    {17, {OPEN, OPEN, HOLE, OPEN}},
    {20, {OPEN, HOLE, HOLE, OPEN}},
    {21, {OPEN, HOLE, OPEN, HOLE}},
    {22, {HOLE, OPEN, OPEN, HOLE}},
    {23, {HOLE, OPEN, HOLE, OPEN}},
}};

Side sideOf(const Cell* cell) {
    if (!cell) {
        return OFF;
    }
    return cell->isNone() ? HOLE : OPEN;
}

std::optional<int> firstMatch(std::span<const Rule> rules, const LevelModel& model, CellPoint cell) {
    const auto fits = [&](Side wanted, CellPoint step) {
        // sideOf gives a single bit while a rule may hold two: CLOSED is 6, so it accepts HOLE (2)
        // and OFF (4) but not OPEN (1).
        return (wanted & sideOf(model.getCellByPoint(cell + step))) != 0;
    };
    for (const Rule& rule : rules) {
        if (std::ranges::equal(rule.sides, NEIGHBOURS, fits)) {
            return rule.code;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<int> getCellType(const LevelModel& model, CellPoint cell) {
    if (sideOf(model.getCellByPoint(cell)) == OPEN) {
        return firstMatch(PLAYABLE_RULES, model, cell).value_or(PLAIN_TILE);
    }
    // Points outside the board come here as well as holes, since sideOf gives OFF for them.
    return firstMatch(HOLE_RULES, model, cell);
}

Ref<Image> makeBorderTile(int code, CellPoint cell) {
    // A code outside the table, negative ones included, makes `at` throw.
    const Tile& tile = bgMapper.at(static_cast<std::size_t>(code));
    constexpr Point MIDDLE{TILE_SIZE / 2, TILE_SIZE / 2};
    Ref<Image> image = BaseSprite::getImage(tile.texture);
    image->setPivot(MIDDLE.x, MIDDLE.y);
    // The position is that of the pivot, not of the corner. For cell {0, 0} it is 0 - 7 + 45 = 38
    // on both axes, which puts the corner of a 90-unit tile at -7.
    image->setPosition(cornerOf(cell) - TILE_OVERHANG + MIDDLE);
    image->setScaleX(tile.scaleX);
    image->setScaleY(tile.scaleY);
    image->setRotation(tile.quarterTurns * QUARTER_TURN);
    return image;
}

} // namespace vavar::match3
