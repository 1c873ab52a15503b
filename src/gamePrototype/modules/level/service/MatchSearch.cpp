/*
 * Finds the lines and corner shapes that stand on the board, and the lines of three that one swap
 * would make. The first search scans rows and then columns; an accepted run gets a main item, may
 * be replaced by an angle shape, and has its items marked so that later runs cannot use them. The
 * order of the scan is therefore part of the result. The second search leaves the model unchanged
 * and tries fixed patterns around the items, reading them through an index by place that is built
 * once per search.
 */
#include "gamePrototype/modules/level/service/MatchSearch.h"

#include "gamePrototype/modules/level/model/cons/Indexes.h"

#include <bitset>

namespace vavar::match3 {
namespace {

constexpr int SHORTEST_LINE = 3;
constexpr int ANGLE_LENGTH = 5;
constexpr std::size_t USUAL_MOVES = 32;

/// Offsets are written for horizontal lines.
CellPoint turned(CellPoint offset, Direction direction) {
    // A step of {2, 0} along a row becomes {0, 2} down a column, so one set of loops and tables
    // serves both directions.
    return direction == Direction::VERTICAL ? offset.transposed() : offset;
}

class MatchFinder {
public:
    MatchFinder(LevelModel& model, const MatchQuery& query) : _model(model), _query(query) {}

    std::vector<Match> findAll() {
        matchesLine(_model.height, _model.width, Direction::HORIZONTAL);
        if (!_query.useExclude) {
            // Marks are needed during the horizontal pass in either case, since they stop the tail
            // of an accepted run from being found again. Clearing them here only lets columns
            // reuse the items of rows.
            _excluded.reset();
        }
        matchesLine(_model.width, _model.height, Direction::VERTICAL);
        return std::move(_matches);
    }

private:
    static std::size_t placeOf(const Item& item) {
        // The places are unique as long as y stays below BOARD_SIZE: x = 2, y = 3 gives 2 *
        // BOARD_SIZE + 3.
        const int place = item.x * BOARD_SIZE + item.y;
        return static_cast<std::size_t>(place);
    }

    void matchesLine(int lineCount, int lineLength, Direction direction) {
        for (int line = 0; line < lineCount; ++line) {
            // Starts too close to the end to hold `min` items are skipped: with a length of 8 and
            // a `min` of 3, the last start is 5.
            for (int along = 0; along + _query.min <= lineLength; ++along) {
                const CellPoint start = turned({along, line}, direction);
                // With the default limits, a run of six fails at its first item, as 6 > 5, and is
                // accepted from its second with length 5. Its items are then marked, so the
                // remaining starts inside it yield 0.
                if (const int length = runLength(start, direction); length >= _query.min && length <= _query.max) {
                    accept(getMatch(start, direction, length));
                }
            }
        }
    }

    [[nodiscard]] const Item* freeItemAt(CellPoint point) const {
        const Item* item = _model.getItemByPoint(point);
        return item && !_excluded[placeOf(*item)] ? item : nullptr;
    }

    [[nodiscard]] int runLength(CellPoint start, Direction direction) const {
        const Item* first = freeItemAt(start);
        // Ice is tested on the first item alone. A run may therefore pass through frozen items
        // further along, but it is not counted from one.
        if (!first || first->isIngredient() || (_query.excludeFrozen && _model.cellOf(*first).isFrozen())) {
            return 0;
        }
        // The loop has no bound of its own: it ends at a point without an item, at a marked item
        // or at one that differs from the first.
        for (int length = 1;; ++length) {
            const Item* next = freeItemAt(start + turned({length, 0}, direction));
            if (!next || !next->compare(*first)) {
                return length;
            }
        }
    }

    [[nodiscard]] Match getMatch(CellPoint start, Direction direction, int length) const {
        Match line{.type = direction, .length = length};
        for (int i = 0; i < length; ++i) {
            // There is no null check because runLength has already found an item at each of these
            // points.
            line.items.push_back(_model.getItemByPoint(start + turned({i, 0}, direction))->id);
        }
        return line;
    }

    // The main item is chosen first, because the angle search prefers a shape built around it.
    // Marking comes last, so that it covers the items of the final shape, including an arm that
    // lies outside the original line.
    void accept(Match match) {
        addMainForMatch(match);
        if (auto angle = _query.searchAngle ? searchAngleCombination(match) : std::nullopt) {
            match = std::move(*angle);
        }
        match.main = *_model.items.get(match.mainId);
        excludeItems(match);
        _matches.push_back(std::move(match));
    }

    void excludeItems(const Match& match) {
        for (const int id : match.items) {
            _excluded.set(placeOf(*_model.items.get(id)));
        }
    }

    void addMainForMatch(Match& match) {
        // The order of replaceIds decides, not the order of the line: with ids {7, 4} and a line
        // holding 4 and 7, the main item is 7. The model's random source is drawn from only when
        // none of the ids is in the line.
        const auto swapped = std::ranges::find_first_of(_query.replaceIds, match.items);
        match.mainId = swapped != _query.replaceIds.end() ? *swapped : _model.random.pick(match.items);
    }

    [[nodiscard]] std::optional<Match> searchAngleCombination(const Match& line) const {
        std::vector<Match> angles = anglesAround(line);
        if (angles.empty()) {
            return std::nullopt;
        }
        // A shape whose own main item is the line's comes first, then the earliest shape found.
        // The line's main item is kept whenever the chosen shape contains it.
        const auto sameMain = std::ranges::find(angles, line.mainId, &Match::mainId);
        Match& chosen = sameMain != angles.end() ? *sameMain : angles.front();
        if (chosen.contains(line.mainId)) {
            chosen.mainId = line.mainId;
        }
        return std::move(chosen);
    }

    // Each trial starts from the shape that the one before it found.
    [[nodiscard]] std::vector<Match> anglesAround(const Match& line) const {
        std::vector<Match> angles;
        const auto attempt = [&](Indexes::ShapeTable table) {
            // The reference to the last shape is used up before push_back can move the vector's
            // storage.
            auto angle = findCombination(table, angles.empty() ? line : angles.back());
            if (angle) {
                angles.push_back(std::move(*angle));
            }
            return angle.has_value();
        };

        attempt(Indexes::ANGLE_H_4_ADD);
        // A successful vertical trial is repeated from the shape it has just found. The table for
        // the line's own length is a last resort, tried only when both trials have found nothing.
        if (attempt(Indexes::ANGLE_V_4_ADD)) {
            attempt(Indexes::ANGLE_V_4_ADD);
        } else if (angles.empty()) {
            attempt(ownTable(line));
        }
        return angles;
    }

    static Indexes::ShapeTable ownTable(const Match& line) {
        const bool horizontal = line.type == Direction::HORIZONTAL;
        switch (line.length) {
        case 3:
            return horizontal ? Indexes::ANGLE_H_3 : Indexes::ANGLE_V_3;
        case 4:
            return horizontal ? Indexes::ANGLE_H_4 : Indexes::ANGLE_V_4;
        default:
            // An empty table makes findCombination return nothing, so a line of five can become an
            // angle only through the two trials before this one.
            return {};
        }
    }

    [[nodiscard]] std::optional<Match> findCombination(Indexes::ShapeTable table, const Match& from) const {
        // Offsets count from the first item of the given match, so the order of `items` matters to
        // the next trial.
        const Item& anchor = *_model.items.get(from.items.front());
        const auto fits = [&](CellPoint offset) {
            // The board is read directly, without regard to the marks of accepted matches.
            const Item* item = _model.getItemByPoint(anchor.getPoint() + offset);
            return item && item->type == ItemType::NORMAL && item->compare(anchor);
        };
        for (const Indexes::Shape& shape : table) {
            if (std::ranges::all_of(shape, fits)) {
                Match angle{.type = Direction::ANGLE, .length = ANGLE_LENGTH};
                for (const CellPoint offset : shape) {
                    angle.items.push_back(_model.getItemByPoint(anchor.getPoint() + offset)->id);
                }
                // The shape's own main item is provisional; searchAngleCombination may replace it
                // with the line's.
                angle.mainId = angle.items[Indexes::MAIN_PLACE];
                return angle;
            }
        }
        return std::nullopt;
    }

    LevelModel& _model;
    const MatchQuery& _query;
    std::bitset<BOARD_SIZE * BOARD_SIZE> _excluded;
    std::vector<Match> _matches;
};

/// The items of a store by their own places, whatever the cells say: a deal is counted before its
/// cells are given their items.
class ItemsByPlace {
public:
    explicit ItemsByPlace(const ItemStore& items) {
        for (const Item& item : items) {
            // Items placed off the board are left out, as their index would fall outside the
            // array. If two items claim one place, the later one in the store stays.
            if (item.x >= 0 && item.x < BOARD_SIZE && item.y >= 0 && item.y < BOARD_SIZE) {
                _places[placeOf(item.getPoint())] = &item;
            }
        }
    }

    [[nodiscard]] const Item* at(CellPoint point) const {
        const bool inside = point.x >= 0 && point.x < BOARD_SIZE && point.y >= 0 && point.y < BOARD_SIZE;
        return inside ? _places[placeOf(point)] : nullptr;
    }

private:
    static std::size_t placeOf(CellPoint point) {
        const int place = point.x * BOARD_SIZE + point.y;
        return static_cast<std::size_t>(place);
    }

    std::array<const Item*, BOARD_SIZE * BOARD_SIZE> _places{};
};

// Holds pointers into the model's item store, so it must not outlive the store or be kept across
// changes to it.
class MoveFinder {
public:
    explicit MoveFinder(const LevelModel& model) : _model(model), _items(model.items) {}

    void possibleMatchesLine(Direction direction, std::vector<Match>& moves) const {
        for (const Item& anchor : _model.items) {
            const Cell* cell = _model.getCellByPoint(anchor.getPoint());
            if (!cell || !cell->isTypeForItem()) {
                continue;
            }
            // The patterns are tried independently, so one anchor can add several moves, and two
            // moves may share items.
            for (const Indexes::PossibleMove& pattern : Indexes::POSS_INDEX) {
                if (auto move = tryPattern(anchor, pattern, direction)) {
                    moves.push_back(std::move(*move));
                }
            }
        }
    }

private:
    [[nodiscard]] const Item* itemAt(CellPoint point) const {
        // Both are required: a cell at that point and an item that claims the place.
        return _model.getCellByPoint(point) ? _items.at(point) : nullptr;
    }

    // Ice holds its item, and an ingredient cannot be swapped.
    [[nodiscard]] static bool isSwappable(const Item* item) { return item && !item->frozen && !item->isIngredient(); }

    [[nodiscard]] std::optional<Match> tryPattern(const Item& anchor, const Indexes::PossibleMove& pattern,
                                                  Direction direction) const {
        const auto placed = [&](CellPoint offset) { return anchor.getPoint() + turned(offset, direction); };
        const auto isCompanion = [&](CellPoint offset) {
            const Item* item = itemAt(placed(offset));
            return item && item->compare(anchor);
        };
        const Cell* movableCell = _model.getCellByPoint(placed(pattern.movable));
        // The order of the tests protects the last one: movableCell may be null, but itemAt has by
        // then returned an item for the same point, which it does only where a cell exists.
        if (!std::ranges::all_of(pattern.items, isCompanion) || !isSwappable(itemAt(placed(pattern.check))) ||
            !isSwappable(itemAt(placed(pattern.movable))) || movableCell->isFrozen()) {
            return std::nullopt;
        }
        return Match{.type = direction,
                     .items = {anchor.id, itemAt(placed(pattern.items[0]))->id, itemAt(placed(pattern.items[1]))->id},
                     .length = SHORTEST_LINE};
    }

    const LevelModel& _model;
    ItemsByPlace _items;
};

} // namespace

std::vector<Match> lookMatches(LevelModel& model, const MatchQuery& query) {
    return MatchFinder(model, query).findAll();
}

std::vector<Match> lookPossibleMatches(const LevelModel& model) {
    std::vector<Match> moves;
    moves.reserve(USUAL_MOVES);
    const MoveFinder finder(model);
    finder.possibleMatchesLine(Direction::HORIZONTAL, moves);
    finder.possibleMatchesLine(Direction::VERTICAL, moves);
    return moves;
}

} // namespace vavar::match3
