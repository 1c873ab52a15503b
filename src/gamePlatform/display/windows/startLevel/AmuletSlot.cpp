/*
 * Keeps one amulet's button, texts, icon, cooldown cap and tooltips in step with its data. The
 * constructor sets the first state and whatever does not change with time, and update has to be
 * called repeatedly to follow the cooldown. Whether the amulet is selected is stored only in the
 * button's state, so a slot without a button never counts as selected.
 */
#include "gamePlatform/display/windows/startLevel/AmuletSlot.h"

#include "common/utils/stopwatchText.h"
#include "gamePlatform/data/user/UserAmuletData.h"
#include "gamePlatform/display/filter/AngularProgressTextureFilter.h"
#include "gamePlatform/display/gui/controls/AmuletButton.h"
#include "gamePlatform/display/ui/view/UIImage.h"
#include "gamePlatform/display/ui/view/UITextField.h"
#include "gamePlatform/utils/translate.h"

namespace vavar {

namespace {

/// The share of the turn that the cap covers when a cooldown begins, and when it ends.
constexpr double CAP_AT_START = 0.9;
constexpr double CAP_AT_END = 0.1;

// Keeps the digits alone: "icon12" becomes "12", which showIcon compares with the amulet's ident.
std::string digitsOf(std::string text) {
    std::erase_if(text, [](char letter) { return letter < '0' || letter > '9'; });
    return text;
}

} // namespace

AmuletSlot::AmuletSlot(UIComponent* thing, UserAmuletData* amulet)
    : _layout(make<LayoutController>()->initByComponent(thing)),
      _amulet(amulet),
      _button(thing->child<AmuletButton>("button")) {
    // An amulet that is still cooling down begins as locked too; the first update gives it the
    // cooldown state.
    const bool isReady = amulet->isUnlocked() && !isCoolingDown();
    setState(isReady ? AmuletButton::AMULET_STATE_SELECTED : AmuletButton::AMULET_STATE_LOCKED);
    if (_button) {
        _button->setReloadPrice(amulet->proto()->price());
    }
    if (UIComponent* cap = _layout->child("cooldownCap")) {
        cap->setVisible(false);
        // The cap must not take the touches meant for what lies under it.
        cap->setTouchable(false);
    }
    _layout->setChildVisible(NamePattern(R"(tooltip\w+)"), false);
    showTexts();
    showIcon();
}

bool AmuletSlot::isCoolingDown() const {
    return _amulet->cooldownRemainsInSeconds() > 0;
}

bool AmuletSlot::isSelected() const {
    return _button && _button->getState() == AmuletButton::AMULET_STATE_SELECTED;
}

void AmuletSlot::setSelected(bool selected) {
    setState(selected ? AmuletButton::AMULET_STATE_SELECTED : AmuletButton::AMULET_STATE_UNSELECTED);
}

void AmuletSlot::setState(std::string_view state) {
    if (_button) {
        _button->setState(state);
    }
}

std::string AmuletSlot::description() const {
    return translate("amulets", "descr_" + _amulet->proto()->ident());
}

void AmuletSlot::showTexts() {
    const AmuletPrototype& proto = *_amulet->proto();
    const bool isUnlocked = _amulet->isUnlocked();
    _layout->setLabelText("costTf", std::to_string(proto.price()));
    _layout->setLabelText("messageTf", isUnlocked ? description() : translate("amulets", "disabled_tooltip_text"));
    _layout->setLabelTranslation("lockedTf", "start_level_window", "locked_hint", {proto.levelFrom()});
    _layout->setChildVisible("lockedTf", !isUnlocked);
}

void AmuletSlot::showIcon() {
    for (const auto& icon : _layout->children(NamePattern("icon"))) {
        icon->setVisible(digitsOf(icon->ident()) == _amulet->proto()->ident());
    }
}

void AmuletSlot::update() {
    // A locked amulet keeps the state and texts that the constructor gave it.
    if (!_amulet->isUnlocked()) {
        return;
    }
    const int secondsLeft = _amulet->cooldownRemainsInSeconds();
    // Nothing here changes the state once the time is up: the button leaves its cooldown state
    // through setSelected.
    if (secondsLeft > 0) {
        setState(AmuletButton::AMULET_STATE_COOLDOWN);
        setTooltipText("tooltipCooldown", translate("amulets", "reset_tooltip_text", {stopwatchText(secondsLeft)}));
    }
    // This comes after the state has been set above, because isSelected reads it from the button.
    const std::string appendix = isSelected() ? "" : "\n" + translate("amulets", "appendix_unselected");
    setTooltipText("tooltipSimple", description() + appendix);
    showCooldownCap(secondsLeft);
}

void AmuletSlot::showCooldownCap(int secondsLeft) {
    // Visibility is set before the early return, so the cap is also hidden when the cooldown has
    // run out.
    _layout->setChildVisible("cooldownCap", secondsLeft > 0);
    const auto* cap = _layout->child<UIImage>("cooldownCap");
    if (secondsLeft <= 0 || !cap || !cap->view()) {
        return;
    }
    // The filter is made at the first need and afterwards found again on the view, so later
    // updates only move its progress.
    Ref filter = as<AngularProgressTextureFilter>(cap->view()->filter());
    if (!filter) {
        filter = make<AngularProgressTextureFilter>();
        cap->view()->setFilter(filter);
    }
    // At least 1 is used as the divisor, so a cooldown of 0 seconds does not divide by zero.
    const double shareLeft = static_cast<double>(secondsLeft) / std::max(_amulet->proto()->cooldownInSeconds(), 1);
    // With 15 of 60 seconds left the share is 0.25 and the progress 0.1 + 0.8 * 0.25 = 0.3.
    filter->setProgress(std::lerp(CAP_AT_END, CAP_AT_START, shareLeft));
}

void AmuletSlot::setTooltipText(std::string_view tooltip, const std::string& text) {
    const UIComponent* bubble = _layout->child(tooltip);
    if (auto* message = bubble ? bubble->child<UITextField>("messageTf") : nullptr) {
        message->setText(text);
    }
}

void AmuletSlot::showTooltip() {
    // For a locked amulet the flag is false, so a touch brings up no tooltip.
    _layout->setChildVisible(isCoolingDown() ? "tooltipCooldown" : "tooltipSimple", _amulet->isUnlocked());
}

} // namespace vavar
