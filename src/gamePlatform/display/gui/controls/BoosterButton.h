#pragma once

#include "gamePlatform/display/ui/view/UIButton.h"

namespace vavar {

class BoosterCharger;
class ButtonHighlight;
class LayoutController;
class TouchEvent;
class UserBoosterData;

/// The button of the booster that its property "perkId" names. It shows the descendants named after
/// its state, follows the player's stock unless it is locked, and changes its look while the
/// booster is active on the board. Whatever its layout lacks is skipped.
class BoosterButton final : public UIButton {
public:
    static constexpr std::string_view AVAILABLE = "available";
    static constexpr std::string_view NOT_ENOUGH = "notenough";
    static constexpr std::string_view LOCKED = "locked";
    static constexpr std::array STATES{AVAILABLE, NOT_ENOUGH, LOCKED};

    using UIButton::UIButton;

    /// A locked button is disabled. Whether it is touchable is a separate switch.
    void setState(std::string_view state);
    /// Sets the state that the player's stock calls for.
    void setCorrectState();

    /// Draws the eye until the next press; without `repeat`, for one round at most.
    void highlight(bool repeat = true);
    void unhighlight();

    [[nodiscard]] const std::string& boosterId() const { return _boosterId; }
    /// Null while there is no player.
    [[nodiscard]] UserBoosterData* booster() const;
    [[nodiscard]] static int charges();

private:
    void construct() override;
    void onDispose() override;

    void hideOtherIcons();
    void createCharger();
    void followVariables();
    void onAmountChange();
    void onChargeChange();
    void onActiveBoostersChange(const std::string& activeBoosters);
    void updateLook();
    void playAnimation(std::string_view sequence);

    void fillTooltips();
    void showTooltip(bool visible);
    void onTouch(TouchEvent& event);

    [[nodiscard]] bool isInStock() const;
    [[nodiscard]] std::string priceText() const;

    std::string _boosterId;
    bool _active = false;
    Ref<LayoutController> _layout;
    Ref<BoosterCharger> _charger;
    Ref<ButtonHighlight> _highlight;
};

} // namespace vavar
