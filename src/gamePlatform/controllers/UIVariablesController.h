#pragma once

#include "gamePlatform/controllers/PlatformController.h"

namespace vavar {

/// Keeps the text variables that show the player's balances, lives, stars and boosters up to date.
class UIVariablesController final : public PlatformController {
public:
    static constexpr std::string_view TEXTVAR_CASH = "cash";
    static constexpr std::string_view TEXTVAR_COIN = "coin";
    static constexpr std::string_view TEXTVAR_LIVES = "lives";
    static constexpr std::string_view TEXTVAR_STARS = "stars";
    static constexpr std::string_view TEXTVAR_BOOSTER_AMOUNT_PREFIX = "boosterAmount_";

    // The level screen sets these.
    static constexpr std::string_view UI_VARIABLE_PROGRESSBAR_CONFIG = "UI_VARIABLE_PROGRESSBAR_CONFIG";
    static constexpr std::string_view UI_VARIABLE_PROGRESSBAR_SCORE = "UI_VARIABLE_PROGRESSBAR_SCORE";
    static constexpr std::string_view TEXTVAR_GOAL_COUNTER = "goalCounter";
    static constexpr std::string_view TEXTVAR_LEVEL_POINTS = "levelPoints";
    static constexpr std::string_view TEXTVAR_CANNON_BUBBLES_COUNTER = "cannonBubblesCounter";
    static constexpr std::string_view TEXTVAR_CURRENT_BOOSTER_CHARGE = "currentBoosterCharge";
    static constexpr std::string_view TEXTVAR_ACTIVE_BOOSTERS = "activeBoosters";

    explicit UIVariablesController(SystemController& system);

    /// Sets them all, also those whose value has not changed since the player was made.
    void showAll();

private:
    void onAdded(Event& event);
    void showMoney();
    void showStars();
    void showBoosters();
};

} // namespace vavar
