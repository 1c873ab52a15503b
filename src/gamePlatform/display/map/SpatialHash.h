#pragma once

#include "runtime/base/Geometry.h"

#include <deque>
#include <unordered_map>
#include <vector>

namespace vavar {

class Object;

/// Finds the keys whose boxes may lie in a rectangle, without looking at the others. The plane is
/// cut into square cells that share a fixed number of buckets, so an answer can hold keys from far
/// away. Coordinates are cut to whole numbers.
class SpatialHash {
public:
    using Key = Object*;

    SpatialHash(int cellSize, int cellCount);

    /// A key is inserted once, and moved by `update` from then on.
    void insert(Key key, const Rectangle& box);
    void update(Key key, const Rectangle& box);
    /// Ignores an unknown key.
    void remove(Key key);

    /// Gives each key once, going down each column of cells from the left. This one appends.
    void select(const Rectangle& area, std::vector<Key>& result);
    [[nodiscard]] std::vector<Key> select(const Rectangle& area);

private:
    /// Both ends are included.
    struct CellRange {
        int cx1 = 0;
        int cy1 = 0;
        int cx2 = -1;
        int cy2 = -1;

        [[nodiscard]] bool contains(int cx, int cy) const { return cx >= cx1 && cx <= cx2 && cy >= cy1 && cy <= cy2; }
    };

    struct AABB {
        Key id = nullptr;
        /// The last query that returned it.
        int touch = 0;
        CellRange cells;
    };

    using Bucket = std::vector<AABB*>;

    [[nodiscard]] CellRange cellsOf(const Rectangle& box) const;
    [[nodiscard]] AABB& takeRecord();
    void refile(AABB& record, const CellRange& cells);
    template <class Visitor>
    void forEachBucket(const CellRange& range, const CellRange& except, Visitor visit);

    int _cellSize;
    int _touch = -1;
    std::vector<Bucket> _cells;
    std::unordered_map<Key, AABB*> _aabbs;
    std::deque<AABB> _records;
    std::vector<AABB*> _aabbsPool;
};

} // namespace vavar
