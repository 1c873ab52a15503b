/*
 * Keeps the stage's size and viewport in step with the window, and helps tests to make and compare
 * colours. The resize listener and `useGameViewport` both end in `fitStage`. That reads the mode
 * from a flag, so the choice of layout outlasts later resizes.
 */
#include "support/display/TestStage.h"

#include "runtime/display/Fitting.h"

namespace vavar {
namespace {

constexpr double GAME_STAGE_WIDTH = 1024;

MATCHER_P2(IsNearColor, expected, tolerance, fmt::format("is near #{:06X}", expected)) {
    *result_listener << fmt::format("which is #{:06X}", arg);
    // Compares the channels one by one, as signed numbers so that a difference can be negative.
    // With a tolerance of 2, 0x121E30 is near 0x102030, and 0x132030 is not.
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(arg >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) <=
               tolerance;
    });
}

} // namespace

TestStage::TestStage(Size size) : Simulator(size) {
    // Lets this listener run ahead of those with a lower priority, which then find the stage
    // already fitted.
    constexpr int BEFORE_OTHERS = 1000;
    stage().addEventListener(Event::RESIZE, {this, &TestStage::fitStage}, BEFORE_OTHERS);
}

void TestStage::useGameViewport() {
    _gameViewport = true;
    fitStage();
}

void TestStage::fitStage() {
    const Size screen = host().screenSize();
    const double ratio = std::max(screen.width, screen.height) / std::min(screen.width, screen.height);
    // Windows of 400 by 800 and 800 by 400 both have the ratio 2, and both give a stage of 1024 by
    // 2048.
    const Size size = _gameViewport ? Size{GAME_STAGE_WIDTH, GAME_STAGE_WIDTH * ratio} : screen;
    stage().setStageSize(size);
    stage().setViewPort(covering(size, {0, 0, screen.width, screen.height}));
}

Ref<Texture> solidTexture(int width, int height, Color color, double alpha) {
    return Texture::fromBitmap(Bitmap(width, height, Pixel::of(color, alpha)));
}

testing::Matcher<Color> isColor(Color expected, int tolerance) {
    return IsNearColor(expected, tolerance);
}

} // namespace vavar
