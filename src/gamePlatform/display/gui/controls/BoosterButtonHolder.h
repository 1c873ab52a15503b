#pragma once

#include "gamePlatform/display/ui/view/UIComponent.h"

#include <array>

namespace vavar {

/// A booster's states and counter without the button. Of its own children it shows those whose
/// names begin with its state, and it follows the player's stock.
class BoosterButtonHolder final : public UIComponent {
public:
    static constexpr std::string_view AVAILABLE = "^available";
    static constexpr std::string_view NOT_ENOUGH = "^notenough";
    static constexpr std::string_view LOCKED = "^locked";
    static constexpr std::array STATES{AVAILABLE, NOT_ENOUGH, LOCKED};

    using UIComponent::UIComponent;

    void setState(std::string_view state);
    void setCorrectState();

    [[nodiscard]] const std::string& boosterId() const { return _boosterId; }

private:
    void construct() override;

    std::string _boosterId;
};

} // namespace vavar
