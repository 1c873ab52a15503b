#pragma once

#include "gamePlatform/managers/LayoutController.h"

namespace vavar {

class AmuletButton;
class UserAmuletData;

/// One slot of the start dialog: an "amuletThing" element and the player's amulet that it shows.
/// An amulet that is ready begins selected.
class AmuletSlot {
public:
    AmuletSlot(UIComponent* thing, UserAmuletData* amulet);

    [[nodiscard]] UserAmuletData& amulet() const { return *_amulet; }
    [[nodiscard]] bool isCoolingDown() const;
    [[nodiscard]] bool isSelected() const;
    void setSelected(bool selected);

    /// Follows the cooldown. An amulet whose cooldown ends is not selected by that.
    void update();
    void showTooltip();

private:
    void showTexts();
    void showIcon();
    void showCooldownCap(int secondsLeft);
    void setState(std::string_view state);
    void setTooltipText(std::string_view tooltip, const std::string& text);
    [[nodiscard]] std::string description() const;

    Ref<LayoutController> _layout;
    Ref<UserAmuletData> _amulet;
    Ref<AmuletButton> _button;
};

} // namespace vavar
