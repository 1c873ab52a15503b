/*
 * Files a record for each key in the bucket of every cell its box touches, and answers a query by
 * walking the buckets of the cells that the area touches. Inserting, moving and removing all go
 * through refile, which changes just the cells that differ. The query number in _touch keeps a
 * record met in several buckets from being returned twice.
 */
#include "gamePlatform/display/map/SpatialHash.h"

#include "runtime/base/Numbers.h"

#include <utility>

namespace vavar {
namespace {

constexpr std::uint32_t COLUMN_PRIME = 73'856'093;
constexpr std::uint32_t ROW_PRIME = 19'349'663;

std::uint32_t hashOf(int cx, int cy) {
    return (static_cast<std::uint32_t>(cx) * COLUMN_PRIME) ^ (static_cast<std::uint32_t>(cy) * ROW_PRIME);
}

} // namespace

SpatialHash::SpatialHash(int cellSize, int cellCount) : _cellSize(cellSize), _cells(cellCount) {}

template <class Visitor>
void SpatialHash::forEachBucket(const CellRange& range, const CellRange& except, Visitor visit) {
    for (int cx = range.cx1; cx <= range.cx2; ++cx) {
        for (int cy = range.cy1; cy <= range.cy2; ++cy) {
            if (!except.contains(cx, cy)) {
                visit(_cells[hashOf(cx, cy) % _cells.size()]);
            }
        }
    }
}

void SpatialHash::insert(Key key, const Rectangle& box) {
    AABB& record = takeRecord();
    // The reset also empties the cell range of a reused record, so refile has nothing to take out,
    // and a touch behind _touch lets the next query return it.
    record = {.id = key, .touch = _touch - 1};
    _aabbs[key] = &record;
    refile(record, cellsOf(box));
}

void SpatialHash::update(Key key, const Rectangle& box) {
    refile(*_aabbs.at(key), cellsOf(box));
}

void SpatialHash::remove(Key key) {
    if (const auto entry = _aabbs.extract(key)) {
        refile(*entry.mapped(), {});
        _aabbsPool.push_back(entry.mapped());
    }
}

void SpatialHash::select(const Rectangle& area, std::vector<Key>& result) {
    forEachBucket(cellsOf(area), {}, [&](const Bucket& bucket) {
        for (AABB* record : bucket) {
            if (std::exchange(record->touch, _touch) != _touch) {
                result.push_back(record->id);
            }
        }
    });
    ++_touch;
}

std::vector<SpatialHash::Key> SpatialHash::select(const Rectangle& area) {
    std::vector<Key> result;
    select(area, result);
    return result;
}

SpatialHash::CellRange SpatialHash::cellsOf(const Rectangle& box) const {
    const auto cell = [this](double coordinate) { return toInt32(std::floor(coordinate / _cellSize)); };
    // Position and size are cut separately: with cells of 512, x 411.9 and width 100.9 give 411 +
    // 100 = 511, still cell 0, though the true edge is at 512.8.
    const double x = std::trunc(box.x);
    const double y = std::trunc(box.y);
    return {cell(x), cell(y), cell(x + std::trunc(box.width)), cell(y + std::trunc(box.height))};
}

SpatialHash::AABB& SpatialHash::takeRecord() {
    if (_aabbsPool.empty()) {
        // A deque leaves its elements in place as it grows at the end, so the pointers in the
        // buckets stay valid.
        return _records.emplace_back();
    }
    AABB& record = *_aabbsPool.back();
    _aabbsPool.pop_back();
    return record;
}

void SpatialHash::refile(AABB& record, const CellRange& cells) {
    // Cells of one record may share a bucket, which then holds the record once per cell, so each
    // visit takes out a single entry. The last entry fills the gap, so order in a bucket is not
    // kept.
    forEachBucket(record.cells, cells, [&](Bucket& bucket) {
        *std::ranges::find(bucket, &record) = bucket.back();
        bucket.pop_back();
    });
    forEachBucket(cells, record.cells, [&](Bucket& bucket) { bucket.push_back(&record); });
    record.cells = cells;
}

} // namespace vavar
