#pragma once

#include <string>
#include <string_view>

namespace vavar {

class LevelData;
class UIComponent;
class UserBoosterData;

/// What the booster elements read of the player, of the level being played and of the text variables.
struct BoosterFacts {
    static constexpr std::string_view CHARGE_VARIABLE = "currentBoosterCharge";
    static constexpr std::string_view ACTIVE_VARIABLE = "activeBoosters";

    /// The variable that holds the player's stock, or "+" for none.
    [[nodiscard]] static std::string amountVariable(std::string_view boosterId);
    /// Whether a value of `ACTIVE_VARIABLE` names the booster.
    [[nodiscard]] static bool isListed(std::string_view activeBoosters, std::string_view boosterId);

    /// The booster that an element's description names.
    [[nodiscard]] static std::string identOf(const UIComponent& element);
    /// Makes every "counterTf" inside the element show the booster's stock.
    static void bindCounters(const UIComponent& element, std::string_view boosterId);

    /// Null while there is no player, or no level screen.
    [[nodiscard]] static UserBoosterData* record(std::string_view boosterId);
    [[nodiscard]] static LevelData* level();

    [[nodiscard]] static bool isChargeable(std::string_view boosterId);
    [[nodiscard]] static int charge();
    [[nodiscard]] static int chargeTotal();
};

} // namespace vavar
