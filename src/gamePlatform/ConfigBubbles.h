#pragma once

#include "runtime/base/Geometry.h"

#include <array>
#include <limits>
#include <map>
#include <string_view>
#include <vector>

namespace vavar {

/// One tunable number. Constructing it declares it under its key in `ConfigBubbles`.
class ConfigNumberEntry {
public:
    explicit ConfigNumberEntry(std::string_view key, double fallback = std::numeric_limits<double>::quiet_NaN());
    ConfigNumberEntry(const ConfigNumberEntry&) = delete;
    ConfigNumberEntry& operator=(const ConfigNumberEntry&) = delete;
    ~ConfigNumberEntry();

    [[nodiscard]] double value() const { return _value; }
    [[nodiscard]] int intValue() const;
    void setValue(double value) { _value = value; }
    void restoreDefault() { _value = _default; }

private:
    std::string_view _key;
    double _default;
    double _value;
};

/// The prices, amounts and sizes that the main configuration may override. Read them at the
/// moment of use. In the platform's words a move is a "bubble".
class ConfigBubbles {
public:
    using Table = std::map<std::string_view, ConfigNumberEntry*>;

    [[nodiscard]] static Table& configEntrysList();
    /// Ignores a key that has no entry.
    static void overrideEntry(std::string_view key, double value);
    static void restoreDefaults();

    static ConfigNumberEntry fbConnect_reward;
    static ConfigNumberEntry fbConnect_reminderLevelDelay;
    static ConfigNumberEntry fieldSize_width;
    static ConfigNumberEntry fieldSize_height;

    // Extra moves: the price is the base plus the addition for each earlier offer in the level.
    static ConfigNumberEntry bubbleBuyAmount;
    static ConfigNumberEntry bubbleBuyCostBase;
    static ConfigNumberEntry bubbleBuyCostAddition;
    static ConfigNumberEntry gameOverDialogTimer;

    // Lives: the amounts are minutes of unlimited lives.
    static ConfigNumberEntry livesCost;
    static ConfigNumberEntry unlimLivesShortCost;
    static ConfigNumberEntry unlimLivesLongCost;
    static ConfigNumberEntry unlimLivesShortAmount;
    static ConfigNumberEntry unlimLivesLongAmount;

    // 0 switches the idle watch off.
    static ConfigNumberEntry idleSecondsForInvite;

    // The platform's bubble games use these; a configuration may set them, but this game reads none.
    static ConfigNumberEntry ballLine_winBubbleCount;
    static ConfigNumberEntry ballLine_oddNumber;
    static ConfigNumberEntry ballLine_evenNumber;
    static ConfigNumberEntry ballLine_stageVisibleLines;
    static ConfigNumberEntry ballSize_mathRadius;
    static ConfigNumberEntry ballSize_radius;
    static ConfigNumberEntry ballSpeed;
    static ConfigNumberEntry bubblePointsA;
    static ConfigNumberEntry bubblePointsB;
    static ConfigNumberEntry ballLineGap_TMP;
    static ConfigNumberEntry crabLifetime;
    static ConfigNumberEntry crabMaxCollisions;
    static ConfigNumberEntry flyRadius;
    static ConfigNumberEntry flyPoints1;
    static ConfigNumberEntry flyPoints2;
    static ConfigNumberEntry flyPoints3;
    static ConfigNumberEntry superFlyNum;
    static ConfigNumberEntry superFlysDoubleNum;
    static ConfigNumberEntry superFlyDoubleCooldown;

    static constexpr bool adaptOldMaps = true;
    static constexpr int BASKET_PHYSICAL_BORDERS_WIDTH = 24;
    static constexpr int BASKET_PHYSICAL_BORDERS_HEIGHT = 200;
    static constexpr std::array<Point, 4> BASKET_PHYSICAL_BORDERS{{{133, 110}, {255, 70}, {385, 70}, {508, 110}}};
    static constexpr int maxFlyNumber = 4;
    static std::vector<Point> leftFlyPointsHASH;
    static std::vector<Point> rightFlyPointsHASH;

    [[nodiscard]] static int ballSize_diameter();
};

} // namespace vavar
