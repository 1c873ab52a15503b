/*
 * Checks SpatialHash in two ways: with hand-placed boxes whose cells can be worked out on paper,
 * and with random operations compared to a plain map. The tests treat select as a coarse filter,
 * which may return keys whose boxes miss the area but may not lose or repeat a key.
 */
#include "gamePlatform/display/map/SpatialHash.h"
#include "runtime/base/Object.h"
#include "runtime/base/Random.h"

#include <gmock/gmock.h>

namespace vavar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int CELL = 512;

// The rectangle has no size, so a query with it looks at the single cell whose corner it marks.
Rectangle cell(int column, int row) {
    return {static_cast<double>(column * CELL), static_cast<double>(row * CELL), 0, 0};
}

// The corner box spans -10 to 10 on both axes and so lies in four cells, from (-1, -1) to (0, 0).
// The line ends exactly at 512, which already counts as column 1.
TEST(SpatialHash, ABoxCoversEveryCellThatItTouches) {
    SpatialHash hash(CELL, 8192);
    Object corner;
    Object line;
    hash.insert(&corner, {-10, -10, 20, 20});
    hash.insert(&line, {0, 0, CELL, 0});

    EXPECT_THAT(hash.select(cell(-1, 0)), ElementsAre(&corner));
    EXPECT_THAT(hash.select(cell(1, 0)), ElementsAre(&line));
    EXPECT_THAT(hash.select(cell(2, 0)), IsEmpty());
    EXPECT_THAT(hash.select(cell(1, 1)), ElementsAre(&corner)) << "it shares a bucket with (-1, -1)";

    hash.update(&line, {CELL, 0, CELL, 0});
    EXPECT_THAT(hash.select(cell(0, 0)), ElementsAre(&corner));
    EXPECT_THAT(hash.select(cell(2, 0)), ElementsAre(&line));
}

TEST(SpatialHash, AnswersWithEveryOverlappingKeyOnceWhateverMovesAndCollides) {
    SpatialHash hash(CELL, 7);
    Random random(1);
    const auto anyBox = [&] {
        const auto whole = [&](int low, int high) -> double { return low + random.below(high - low); };
        return Rectangle{whole(-3000, 3000), whole(-3000, 3000), whole(0, 1500), whole(0, 1500)};
    };
    std::array<Object, 12> keys;
    std::map<Object*, Rectangle> boxes;

    for (int step = 0; step < 2000; ++step) {
        Object* key = &random.pick(keys);
        if (random.below(4) == 0) {
            hash.remove(key);
            boxes.erase(key);
        } else if (boxes.contains(key)) {
            hash.update(key, boxes[key] = anyBox());
        } else {
            hash.insert(key, boxes[key] = anyBox());
        }

        const Rectangle area = anyBox();
        const auto found = hash.select(area);
        for (Object& each : keys) {
            const bool isIndexed = boxes.contains(&each);
            ASSERT_LE(std::ranges::count(found, &each), isIndexed ? 1 : 0);
            // The map lookup sits behind isIndexed because operator[] would otherwise add an empty
            // box for a removed key.
            ASSERT_GE(std::ranges::count(found, &each), isIndexed && boxes[&each].intersects(area) ? 1 : 0);
        }
    }
}

} // namespace
} // namespace vavar
