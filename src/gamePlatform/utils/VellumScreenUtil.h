#pragma once

#include "runtime/base/Geometry.h"

#include <string_view>

namespace vavar {

class DisplayEngine;
class Stage;

/// The size and orientation of the screen, as the launcher last recorded them.
class VellumScreenUtil {
public:
    static constexpr std::string_view ORIENTATION_VERTICAL = "vertical";
    static constexpr std::string_view ORIENTATION_HORISONTAL = "horisontal";

    /// The native stage's size.
    static inline int GAME_WIDTH = 0;
    static inline int GAME_HEIGHT = 0;

    static void setNativeInfo(const Stage& nativeStage);
    /// Measures that engine, or else the current one.
    static void setVellumInfo(const DisplayEngine* engine = nullptr, double assetScale = 1);

    /// Stage units to a point of the window.
    [[nodiscard]] static double backScale() { return _backScale; }
    [[nodiscard]] static double pixelSize() { return _pixelSize; }

    /// The visible part of the stage.
    [[nodiscard]] static double screenLeft() { return _screen.x; }
    [[nodiscard]] static double screenTop() { return _screen.y; }
    [[nodiscard]] static double screenRight() { return _screen.right(); }
    [[nodiscard]] static double screenBottom() { return _screen.bottom(); }
    [[nodiscard]] static double screenWidth() { return _screen.width; }
    [[nodiscard]] static double screenHeight() { return _screen.height; }
    [[nodiscard]] static std::string_view orientation();

    /// Falls in a straight line from the amount at `maxRatio` to 0 at `minRatio`, the larger one.
    [[nodiscard]] static double getCorrectionRate(double screenRatio, double minRatio, double maxRatio,
                                                  double maxAmount);

private:
    static inline double _backScale = 1;
    static inline double _pixelSize = 1;
    static inline Rectangle _screen;
};

} // namespace vavar
