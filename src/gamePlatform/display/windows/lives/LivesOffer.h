#pragma once

#include "gamePlatform/controllers/BuyController.h"

namespace vavar {

class ConfigNumberEntry;

/// One of the three ways to get lives for cash.
struct LivesOffer {
    static const LivesOffer REFILL;
    static const LivesOffer UNLIMITED_SHORT;
    static const LivesOffer UNLIMITED_LONG;

    [[nodiscard]] Ref<MoneyData> getCost() const;
    /// "Buy 11"
    [[nodiscard]] std::string label() const;
    /// True if it was bought. A player who is short of cash is shown the bank.
    [[nodiscard]] bool buy() const;

    const ConfigNumberEntry& cost;
    bool (BuyController::*purchase)(const MoneyData&);
    std::string_view statisticName;
};

} // namespace vavar
