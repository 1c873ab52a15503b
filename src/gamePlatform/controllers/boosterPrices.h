#pragma once

#include "gamePlatform/data/proto/BoosterPrototype.h"

namespace vavar {

/// What a whole pack of the booster costs. The booster must have a price.
[[nodiscard]] Ref<MoneyData> packPrice(const BoosterPrototype& booster);

/// The price of a pack with something on top, by one of `BuyController`'s modes. Null for any other
/// mode, and for an offer that the booster has no price for.
[[nodiscard]] const MoneyData* offerPrice(const BoosterPrototype& booster, std::string_view mode);

} // namespace vavar
