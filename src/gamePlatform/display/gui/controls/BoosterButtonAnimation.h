#pragma once

#include "gamePlatform/display/ui/view/UIComponent.h"

namespace vavar {

class BoosterButton;
class JivClip;
class Quad;

/// The booster inside a `BoosterButton`, which fidgets now and then. Its properties "asset_key_"
/// plus a booster's ident name the timelines. A chargeable booster stands still under an overlay
/// that shrinks as it charges.
class BoosterButtonAnimation final : public UIComponent {
public:
    static constexpr std::string_view KEY_PATTERN = "asset_key_";
    static constexpr std::string_view PART_ROCKET_OVERLAY_ID = "overlay";

    using UIComponent::UIComponent;

    /// With an empty ident it shows nothing.
    void setBooster(std::string_view boosterId);

private:
    void construct() override;
    void onDispose() override;

    [[nodiscard]] BoosterButton* enclosingButton() const;
    [[nodiscard]] Ref<JivClip> createClip(std::string_view boosterId) const;
    void onAddedToStage();
    void onChargeChange();
    void onActiveBoostersChange(const std::string& activeBoosters);
    void onClipStop();
    void showCharge();
    void replay();

    Ref<JivClip> _clip;
    Ref<Quad> _overlayMask;
    Timer _replay;
    double _progress = 1;
    int _chargeTotal = 0;
    bool _active = false;
};

} // namespace vavar
