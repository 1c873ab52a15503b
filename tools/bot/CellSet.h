/*
 * Keeps a set of board cells in one 64-bit number, so that joining, cutting and shifting whole
 * sets take a few bit operations. Cells go in and out as points, and the bit layout stays inside
 * the class. The masks and shifts rely on a board of 8 by 8.
 */
#pragma once

#include "gamePrototype/balance/LevelNames.h"
#include "gamePrototype/modules/level/model/vo/Direction.h"

#include <bit>
#include <cstdint>

namespace vavar::match3 {

/// Some of the 64 cells, one bit each, row by row.
class CellSet {
public:
    CellSet() = default;
    // The cell must be on the board: x = -1, y = 1 would set bit 7, the end of the row above.
    explicit CellSet(CellPoint cell) : _bits(std::uint64_t{1} << indexOf(cell)) {}

    [[nodiscard]] static bool onBoard(CellPoint cell) {
        return cell.x >= 0 && cell.x < BOARD_SIZE && cell.y >= 0 && cell.y < BOARD_SIZE;
    }
    // Column 3 of row 2 is bit 2 * 8 + 3 = 19.
    [[nodiscard]] static std::size_t indexOf(CellPoint cell) {
        const int index = cell.y * BOARD_SIZE + cell.x;
        return static_cast<std::size_t>(index);
    }
    [[nodiscard]] static CellSet row(int y) { return CellSet(TOP_ROW << (y * BOARD_SIZE)); }
    [[nodiscard]] static CellSet column(int x) { return CellSet(LEFT_COLUMN << x); }

    [[nodiscard]] int size() const { return std::popcount(_bits); }
    [[nodiscard]] bool empty() const { return _bits == 0; }
    [[nodiscard]] bool contains(CellPoint cell) const { return !(*this & CellSet(cell)).empty(); }

    /// The cells that touch these and are not among them.
    [[nodiscard]] CellSet neighbours() const {
        // The masks keep a sideways step within its row. Without them bit 7, the end of row 0,
        // would move to bit 8, the start of row 1.
        const std::uint64_t sideways = (_bits & ~LEFT_COLUMN) >> 1U | (_bits << 1U & ~LEFT_COLUMN);
        // Steps up from the top row and down from the bottom row fall out of the 64 bits.
        return CellSet(sideways | _bits >> BOARD_SIZE | _bits << BOARD_SIZE) - *this;
    }

    template <class Visit>
    void forEach(Visit visit) const {
        // `left & (left - 1)` drops the lowest bit, so 1100 becomes 1000. The cells come row by
        // row from the top.
        for (std::uint64_t left = _bits; left != 0; left &= left - 1) {
            const int index = std::countr_zero(left);
            visit(CellPoint{index % BOARD_SIZE, index / BOARD_SIZE});
        }
    }

    CellSet& operator|=(CellSet other) { return *this = *this | other; }
    friend CellSet operator|(CellSet a, CellSet b) { return CellSet(a._bits | b._bits); }
    friend CellSet operator&(CellSet a, CellSet b) { return CellSet(a._bits & b._bits); }
    friend CellSet operator-(CellSet a, CellSet b) { return CellSet(a._bits & ~b._bits); }

private:
    static constexpr std::uint64_t TOP_ROW = 0xff;
    static constexpr std::uint64_t LEFT_COLUMN = 0x0101010101010101;

    explicit CellSet(std::uint64_t bits) : _bits(bits) {}

    std::uint64_t _bits = 0;
};

} // namespace vavar::match3
