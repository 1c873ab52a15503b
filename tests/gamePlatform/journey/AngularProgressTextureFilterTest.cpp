#include "gamePlatform/display/filter/AngularProgressTextureFilter.h"

#include "runtime/display/Quad.h"
#include "support/display/TestStage.h"

namespace vavar {
namespace {

TEST(AngularProgressTextureFilter, KeepsASectorFromTwelveOClockWithNoSeam) {
    // An odd side puts a column of pixels straight above the centre.
    constexpr int SIDE = 101;
    constexpr int CORNER = 20;
    TestStage stage({200, 200});
    const auto square = stage.add<Quad>(SIDE, SIDE, WHITE);
    square->setPosition(CORNER, CORNER);
    const auto filter = make<AngularProgressTextureFilter>();
    square->setFilter(filter);

    // Counter-clockwise from just left of twelve o'clock; the last is on it.
    constexpr std::pair<int, int> PROBES[] = {{48, 5},  {5, 45},  {5, 55}, {48, 95},
                                              {52, 95}, {95, 50}, {52, 5}, {50, 5}};
    constexpr std::pair<double, std::string_view> CASES[] = {
        {0, "........"},   {0.25, "#......."}, {1.0 / 3, "##......"},
        {0.5, "####...."}, {0.9, "######.."},  {1, "########"},
    };
    for (const auto& [progress, expected] : CASES) {
        filter->setProgress(progress);
        const Bitmap screen = stage.screenshot();
        std::string seen;
        for (const auto& [x, y] : PROBES) {
            seen += screen.at(CORNER + x, CORNER + y).color() == WHITE ? '#' : '.';
        }
        EXPECT_EQ(seen, expected) << "at " << progress;
    }
}

} // namespace
} // namespace vavar
