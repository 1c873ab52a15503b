/*
 * Records the native stage's size and the engine's scale and visible area in static fields, which
 * the getters then read without measuring again. Both setters must be called again after a change
 * of size.
 */
#include "gamePlatform/utils/VellumScreenUtil.h"

#include "runtime/base/Errors.h"
#include "runtime/base/Numbers.h"
#include "runtime/display/DisplayEngine.h"

namespace vavar {

void VellumScreenUtil::setNativeInfo(const Stage& nativeStage) {
    GAME_WIDTH = toInt32(nativeStage.stageWidth());
    GAME_HEIGHT = toInt32(nativeStage.stageHeight());
}

void VellumScreenUtil::setVellumInfo(const DisplayEngine* engine, double assetScale) {
    engine = engine ? engine : DisplayEngine::current();
    if (!engine) {
        throw Error("can't find Vellum instance!");
    }
    _backScale = engine->nativeStage().contentScaleFactor() / engine->stage().contentScaleFactor();
    _pixelSize = _backScale * assetScale;

    const Rectangle& viewPort = engine->stage().viewPort();
    // Holds for a view port centred in the window: at scale 1, an x of -50 and a width of 1100
    // give the edges 50 and 1050.
    _screen = Rectangle::fromEdges(-viewPort.x * _backScale, -viewPort.y * _backScale, viewPort.right() * _backScale,
                                   viewPort.bottom() * _backScale);
}

std::string_view VellumScreenUtil::orientation() {
    // A square screen counts as vertical.
    return _screen.width > _screen.height ? ORIENTATION_HORISONTAL : ORIENTATION_VERTICAL;
}

double VellumScreenUtil::getCorrectionRate(double screenRatio, double minRatio, double maxRatio, double maxAmount) {
    if (screenRatio <= maxRatio) {
        return maxAmount;
    }
    if (screenRatio >= minRatio) {
        return 0;
    }
    // The two checks above leave only ratios strictly between the limits, so the divisor is not 0.
    // Limits 2 and 1, amount 10 and ratio 1.5 give 5.
    return maxAmount - maxAmount / (minRatio - maxRatio) * (screenRatio - maxRatio);
}

} // namespace vavar
