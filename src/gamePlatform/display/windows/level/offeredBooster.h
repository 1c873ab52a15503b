#pragma once

#include <optional>
#include <string>

namespace vavar {

class LayoutController;

/// Shows "getBooster" with the picture of the booster that comes with bought moves in its
/// "placeholder", or hides it if none does.
void showOfferedBooster(LayoutController& layout, const std::optional<std::string>& booster, std::string_view align);

} // namespace vavar
