#pragma once

#include "gamePrototype/modules/level/model/vo/Direction.h"

#include <utility>

namespace vavar::match3 {

/// The patterns that the rules look for, as offsets from an anchor item.
struct Indexes {
    /// The anchor and two companions line up once the items at `movable` and `check` are swapped.
    struct PossibleMove {
        std::array<CellPoint, 2> items;
        CellPoint check;
        CellPoint movable;
    };

    /// The places of an L, a T or a cross. The third is its main item unless a better one is known.
    using Shape = std::initializer_list<CellPoint>;
    /// The first shape that fits wins.
    using ShapeTable = std::initializer_list<Shape>;
    static constexpr std::size_t MAIN_PLACE = 2;

    /// What a removal reaches, in order.
    static constexpr std::array<CellPoint, 5> blockIndexes{{{-1, 0}, {1, 0}, {0, 0}, {0, -1}, {0, 1}}};
    static constexpr std::array<CellPoint, 4> CROSS_INDEX{{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};

    /// The pairs that make a line of three with the anchor.
    static constexpr std::array<std::pair<CellPoint, CellPoint>, 6> LINE_PAIRS{{
        {{-2, 0}, {-1, 0}},
        {{1, 0}, {2, 0}},
        {{-1, 0}, {1, 0}},
        {{0, -2}, {0, -1}},
        {{0, 1}, {0, 2}},
        {{0, -1}, {0, 1}},
    }};

    /// For a horizontal line; a vertical one uses them transposed.
    static constexpr std::array<PossibleMove, 8> POSS_INDEX{{
        {{{{1, 1}, {2, 0}}}, {1, 0}, {1, 1}},    // up into a gap
        {{{{1, -1}, {2, 0}}}, {1, 0}, {1, -1}},  // down into a gap
        {{{{1, 1}, {2, 1}}}, {0, 1}, {0, 0}},    // down, before a pair
        {{{{1, 0}, {2, -1}}}, {2, 0}, {2, -1}},  // down, after a pair
        {{{{1, -1}, {2, -1}}}, {0, -1}, {0, 0}}, // up, before a pair
        {{{{1, 0}, {2, 1}}}, {2, 0}, {2, 1}},    // up, after a pair
        {{{{2, 0}, {3, 0}}}, {1, 0}, {0, 0}},    // forward to a pair
        {{{{1, 0}, {3, 0}}}, {2, 0}, {3, 0}},    // back to a pair
    }};

    /// Five items around a horizontal or vertical line of three or four, from the line's first item.
    static const ShapeTable ANGLE_H_3;
    static const ShapeTable ANGLE_V_3;
    static const ShapeTable ANGLE_H_4;
    static const ShapeTable ANGLE_V_4;
    /// A whole horizontal four with two more items.
    static const ShapeTable ANGLE_V_4_ADD;
    /// A four with three more items, or a vertical four with two more.
    static const ShapeTable ANGLE_H_4_ADD;
};

} // namespace vavar::match3
