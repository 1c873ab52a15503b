/*
 * Drives a booster button from the player's stock, the current charge and the list of active
 * boosters. `construct` sets the state, adds a charger if the layout has a place for one, and
 * subscribes to three variables; their callbacks then lead to `updateLook`, which passes stock and
 * activity on to the charger. Being enabled doubles as the sign of not being locked, and several
 * methods rely on it.
 */
#include "gamePlatform/display/gui/controls/BoosterButton.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/data/WorldData.h"
#include "gamePlatform/display/gui/controls/BoosterCharger.h"
#include "gamePlatform/display/gui/controls/BoosterFacts.h"
#include "gamePlatform/display/gui/controls/ButtonHighlight.h"
#include "gamePlatform/display/ui/view/UIImage.h"
#include "gamePlatform/display/ui/view/UITextField.h"
#include "gamePlatform/managers/LayoutController.h"
#include "gamePlatform/utils/translate.h"
#include "jiv/JivClip.h"
#include "runtime/base/Strings.h"
#include "runtime/input/TouchEvent.h"

namespace vavar {
namespace {

constexpr std::string_view ICON_PREFIX = "perkIcon";
constexpr std::string_view TEXTS = "boosters";

void setTooltipText(const UIComponent* tooltip, std::string_view name, std::string_view text) {
    if (auto* field = tooltip ? tooltip->child<UITextField>(name) : nullptr) {
        field->setPlainText(text);
    }
}

} // namespace

void BoosterButton::construct() {
    UIButton::construct();
    // The ident comes first, since the icons, counters, price, charger and variables below are all
    // looked up by it.
    _boosterId = BoosterFacts::identOf(*this);
    _layout = make<LayoutController>()->initByComponent(this);

    hideOtherIcons();
    BoosterFacts::bindCounters(*this, _boosterId);
    setCorrectState();
    _layout->setPlainLabelText("priceTf", priceText());
    if (child("charger")) {
        createCharger();
    }
    playAnimation("Stop");
    followVariables();
    showTooltip(false);
    // Has to follow `createCharger`, which may lock the button: the simple tooltip's text depends
    // on `isEnabled` and is written just this once.
    fillTooltips();
    updateLook();
}

void BoosterButton::onDispose() {
    // The highlight holds a callback into this button, so it is stopped before the rest is taken
    // down.
    unhighlight();
    _charger.reset();
    _layout->destroy(false);
    UIButton::onDispose();
}

UserBoosterData* BoosterButton::booster() const {
    return BoosterFacts::record(_boosterId);
}

int BoosterButton::charges() {
    return BoosterFacts::charge();
}

bool BoosterButton::isInStock() const {
    return booster() && booster()->num() > 0;
}

std::string BoosterButton::priceText() const {
    const BoosterPrototype* proto = booster() ? booster()->proto() : nullptr;
    // A missing player, prototype or price gives an empty text, not "0".
    return proto && proto->price() ? std::to_string(proto->price()->value()) : "";
}

void BoosterButton::hideOtherIcons() {
    const std::string ownIcon = std::string(ICON_PREFIX) + _boosterId;
    for (const Ref<UIComponent>& icon : childrenByReg(NamePattern(ICON_PREFIX))) {
        // Matching is by containment, so for the ident "7" both "perkIcon7" and "perkIcon7_big"
        // stay, while "perkIcon3" is hidden.
        if (!vavar::contains(icon->ident(), ownIcon)) {
            icon->setVisible(false);
        }
    }
}

void BoosterButton::createCharger() {
    _charger = make<BoosterCharger>(_layout, _boosterId);
    _charger->setUp(isInStock());
    // A lock overrides the state that `construct` took from the stock. `_charger` is already
    // assigned here, so `setState` can hide it as well.
    if (booster() && booster()->isLocked()) {
        setState(LOCKED);
    } else {
        _charger->addBall();
    }
    // Touches are followed only on a button with a charger, so without one the simple tooltip
    // stays hidden.
    addEventListener(TouchEvent::TOUCH, {this, &BoosterButton::onTouch});
}

void BoosterButton::setState(std::string_view state) {
    for (const std::string_view group : STATES) {
        // The groups exclude each other: the one named like the state is shown and the other two
        // are hidden.
        _layout->setChildVisible(group, group == state);
    }
    setEnabled(state != LOCKED);
    if (_charger && state == LOCKED) {
        _charger->hide();
    }
}

void BoosterButton::setCorrectState() {
    setState(isInStock() ? AVAILABLE : NOT_ENOUGH);
}

void BoosterButton::followVariables() {
    addStringVariable(BoosterFacts::amountVariable(_boosterId), {this, &BoosterButton::onAmountChange});
    addStringVariable(BoosterFacts::CHARGE_VARIABLE, {this, &BoosterButton::onChargeChange});
    addStringVariable(BoosterFacts::ACTIVE_VARIABLE, {this, &BoosterButton::onActiveBoostersChange});
}

void BoosterButton::onAmountChange() {
    // A locked button is disabled and must skip this, since `setCorrectState` knows nothing of
    // locks and would enable it again.
    if (isEnabled()) {
        setCorrectState();
        updateLook();
    }
}

void BoosterButton::onChargeChange() {
    updateLook();
    if (_charger) {
        _charger->shakeBall();
    }
}

void BoosterButton::onActiveBoostersChange(const std::string& activeBoosters) {
    // Recorded even while the button is locked, although `updateLook` then returns without drawing
    // anything.
    _active = BoosterFacts::isListed(activeBoosters, _boosterId);
    updateLook();
}

void BoosterButton::updateLook() {
    if (!isEnabled()) {
        return;
    }
    _layout->setChildVisible("imgBackNormal", !_active);
    _layout->setChildVisible("imgBackActive", _active);
    if (_active) {
        playAnimation("On");
    }
    if (_charger) {
        _charger->update(isInStock(), _active);
    }
}

void BoosterButton::playAnimation(std::string_view sequence) {
    const auto* animation = child<UIImage>("animation");
    // The image may be absent or show something other than a clip; in both cases nothing is
    // played.
    if (auto* clip = animation ? as<JivClip>(animation->view()) : nullptr) {
        clip->playSafe(sequence);
    }
}

void BoosterButton::fillTooltips() {
    const UIComponent* simple = child("tooltipSimple");
    if (!simple) {
        return;
    }
    const std::string description = translate(TEXTS, _boosterId + "_desc");
    const BoosterPrototype* proto = booster() ? booster()->proto() : nullptr;
    const int unlockLevel = proto ? proto->unlockOnLevel() : 0;
    // A locked booster shows the level that unlocks it in place of its description. With
    // `unlockOnLevel` at 12 the hint is filled in with 12, and without a prototype with 0.
    setTooltipText(simple, "messageTf",
                   isEnabled() ? description : translate(TEXTS, "booster_lock_hint", {unlockLevel}));

    // Either offer may be missing from the layout; `setTooltipText` accepts a null tooltip and
    // does nothing.
    const auto fillOffer = [&](std::string_view name, std::string_view textKey) {
        setTooltipText(child(name), "messageTf", description + "\n" + translate(TEXTS, textKey));
        setTooltipText(child(name), "costTf", priceText());
    };
    fillOffer("tooltipCharge", "cooldown");
    fillOffer("tooltipBuy", "buy");
}

void BoosterButton::showTooltip(bool visible) {
    _layout->setChildVisible("tooltipSimple", visible);
    _layout->setChildVisible("tooltipCharge", false);
    _layout->setChildVisible("tooltipBuy", false);
}

void BoosterButton::onTouch(TouchEvent& event) {
    if (!ApplicationProperties::IS_MOBILE) {
        // There is no touch on this button once the pointer has left it, so the same event both
        // shows and hides the tooltip.
        showTooltip(event.getTouch(this) != nullptr);
    }
}

void BoosterButton::highlight(bool repeat) {
    // While a highlight is running, another call changes nothing, not even its `repeat`.
    if (!_highlight) {
        _highlight = make<ButtonHighlight>(*this, repeat, Callback<>{this, &BoosterButton::unhighlight});
    }
}

void BoosterButton::unhighlight() {
    // The field is emptied before `stop` runs, so a call that comes back here through the
    // highlight's callback finds null and ends. The local reference keeps the highlight alive
    // meanwhile.
    if (const Ref running = std::exchange(_highlight, nullptr)) {
        running->stop();
    }
}

} // namespace vavar
