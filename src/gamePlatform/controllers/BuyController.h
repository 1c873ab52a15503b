#pragma once

#include "gamePlatform/controllers/PlatformController.h"

namespace vavar {

class BoosterPrototype;
class MoneyData;

/// Spends the player's cash and coins. An operation that returns false has changed nothing.
class BuyController final : public PlatformController {
public:
    using BoosterCallback = Callback<BoosterPrototype*>;

    /// The offers of `buyBoosterPropose`: a pack with moves, with a life, or with one booster more.
    static constexpr std::string_view MODE_BUBBLES = "bubbles";
    static constexpr std::string_view MODE_LIFE = "life";
    static constexpr std::string_view MODE_FREE = "free";

    explicit BuyController(SystemController& system) : PlatformController(system) {}

    /// Offers a pack of a booster that has run out, and calls back if it is bought.
    void buyBoosterByBubbleIdent(std::string_view ident, BoosterCallback callback = {});
    bool buyBoosterPropose(const BoosterPrototype& booster, std::string_view mode);

    /// False with full lives too.
    bool buyLives(const MoneyData& price);
    bool buyUnlimLivesShort(const MoneyData& price);
    bool buyUnlimLivesLong(const MoneyData& price);

    /// These only take the payment; the caller hands over the goods.
    bool buyBubbles(const MoneyData& price) { return pay(price); }
    bool buyAmuletCooldownReset(const MoneyData& price) { return pay(price); }
    bool buyRevive(const MoneyData& price) { return pay(price); }
    /// The caller saves too, once the gate is open.
    bool buyUnlock(const MoneyData& price);

    [[nodiscard]] bool canAfford(const MoneyData& price) const;

private:
    bool pay(const MoneyData& price);
    /// Throws if the balance is short.
    void spend(const MoneyData& price, bool commit = true);
    bool buyUnlimLives(const MoneyData& price, int minutes);
    void buyBoosterPack(BoosterPrototype& booster, const BoosterCallback& callback);
};

} // namespace vavar
