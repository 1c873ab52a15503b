#pragma once

#include "gamePlatform/display/ui/view/UIButton.h"

namespace vavar {

/// The button of an amulet slot, built by the key "amuletButton". It shows its state through the
/// descendants that are named after a state, or name one in their property "forState".
class AmuletButton final : public UIButton {
public:
    static constexpr std::string_view AMULET_STATE_LOCKED = "state_locked";
    static constexpr std::string_view AMULET_STATE_UNSELECTED = "state_unselected";
    static constexpr std::string_view AMULET_STATE_SELECTED = "state_selected";
    static constexpr std::string_view AMULET_STATE_COOLDOWN = "state_cooldown";

    using UIButton::UIButton;

    /// Empty before the first `setState`.
    [[nodiscard]] const std::string& getState() const { return _state; }
    void setState(std::string_view state);
    void setReloadPrice(int price);

private:
    void construct() override;
    void onStateChange(ButtonState state) override;
    void showStateIn(const DisplayObjectContainer& container) const;

    std::string _state;
};

} // namespace vavar
