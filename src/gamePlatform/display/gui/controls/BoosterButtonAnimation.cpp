/*
 * Plays a booster's clip inside its button and reveals the charge of a chargeable one through a
 * mask. Once on stage it finds the enclosing `BoosterButton`, builds the clip and follows the
 * charge and active variables. For an ordinary booster `onClipStop` and `replay` take turns, with
 * a random rest between idles. For a chargeable one `showCharge` holds the charging sequence until
 * `_progress` reaches 1, and then hands over to the idles.
 */
#include "gamePlatform/display/gui/controls/BoosterButtonAnimation.h"

#include "gamePlatform/Assets.h"
#include "gamePlatform/display/gui/controls/BoosterButton.h"
#include "gamePlatform/display/gui/controls/BoosterFacts.h"
#include "jiv/JivClip.h"
#include "runtime/base/Log.h"
#include "runtime/base/Random.h"
#include "runtime/base/Scheduler.h"
#include "runtime/display/DisplayEvent.h"
#include "runtime/display/Quad.h"

namespace vavar {
namespace {

constexpr std::string_view IDLE_PREFIX = "Idle";
constexpr std::string_view CHARGING_SEQUENCE = "Stop_1";
constexpr Seconds SHORTEST_REST = 10;
constexpr Seconds LONGEST_REST = 20;

} // namespace

void BoosterButtonAnimation::construct() {
    // The button is found by climbing the parents, so the work waits until this component is
    // attached to them.
    addEventListener(DisplayEvent::ADDED_TO_STAGE, {this, &BoosterButtonAnimation::onAddedToStage});
}

void BoosterButtonAnimation::onDispose() {
    // Cancels the pending replay and disposes of the clip before the base class takes the
    // component down.
    setBooster({});
    UIComponent::onDispose();
}

BoosterButton* BoosterButtonAnimation::enclosingButton() const {
    for (DisplayObject* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* button = as<BoosterButton>(ancestor)) {
            return button;
        }
    }
    return nullptr;
}

void BoosterButtonAnimation::onAddedToStage() {
    const BoosterButton* button = enclosingButton();
    // Under a locked button there is neither a clip nor a subscription.
    if (!button || !button->isEnabled()) {
        return;
    }
    setBooster(button->boosterId());
    addStringVariable(BoosterFacts::CHARGE_VARIABLE, {this, &BoosterButtonAnimation::onChargeChange});
    addStringVariable(BoosterFacts::ACTIVE_VARIABLE, {this, &BoosterButtonAnimation::onActiveBoostersChange});
}

void BoosterButtonAnimation::setBooster(std::string_view boosterId) {
    if (_clip) {
        std::exchange(_clip, nullptr)->dispose();
    }
    // `replay` uses `_clip` without a null check, so no timer may outlive the clip it was set for.
    _replay.cancel();
    _clip = boosterId.empty() ? nullptr : createClip(boosterId);
    if (!_clip) {
        return;
    }
    // Without looping, the clip comes to an end and `onClipStop` can decide what follows.
    _clip->setLoop(false);
    addChild(_clip);
    _clip->addEventListener(JivClip::EVENT_STOP, {this, &BoosterButtonAnimation::onClipStop});
    replay();

    if (BoosterFacts::isChargeable(boosterId)) {
        _chargeTotal = BoosterFacts::chargeTotal();
        // A chargeable booster starts out as uncharged until the charge variable reports. Others
        // keep the initial 1 unless a charge arrives.
        _progress = 0;
        showCharge();
    }
}

Ref<JivClip> BoosterButtonAnimation::createClip(std::string_view boosterId) const {
    const std::string name =
        config() ? config()->properties.readString(fmt::format("{}{}", KEY_PATTERN, boosterId)) : "";
    if (name.empty()) {
        logDebug("[BoosterAnimation] No animation is named for booster {}", boosterId);
        return nullptr;
    }
    Timeline* timeline = Assets::getJivTimeline(name);
    if (!timeline) {
        logDebug("[BoosterAnimation] The animation '{}' of booster {} is not loaded", name, boosterId);
        return nullptr;
    }
    return make<JivClip>(timeline);
}

void BoosterButtonAnimation::onChargeChange() {
    // A total of 0 counts as fully charged, which also avoids dividing by it. A charge of 3 out of
    // 12 gives 0.25; the cast keeps the fraction.
    _progress = _chargeTotal == 0 ? 1 : static_cast<double>(BoosterFacts::charge()) / _chargeTotal;
    showCharge();
}

void BoosterButtonAnimation::onActiveBoostersChange(const std::string& activeBoosters) {
    const BoosterButton* button = enclosingButton();
    _active = button && BoosterFacts::isListed(activeBoosters, button->boosterId());
    showCharge();
}

void BoosterButtonAnimation::showCharge() {
    const BoosterButton* button = enclosingButton();
    if (!button || !_clip || !BoosterFacts::isChargeable(button->boosterId())) {
        return;
    }
    // Played only when another sequence is on, so a new charge does not start it over.
    if (_clip->sequence() != CHARGING_SEQUENCE) {
        _clip->playIfExist(CHARGING_SEQUENCE);
    }
    if (DisplayObject* overlay = _clip->getPart(PART_ROCKET_OVERLAY_ID)) {
        // The mask covers the part still to be charged, measured from the overlay's top. At a
        // progress of 0.25, an overlay 80 high stays visible for (1 - 0.25) * 80 = 60. An active
        // booster counts as full, so its mask has no height and the overlay vanishes.
        const double charged = _active ? 1 : std::clamp(_progress, 0.0, 1.0);
        const Rectangle whole = overlay->localBounds();
        if (!_overlayMask) {
            _overlayMask = make<Quad>(0, 0);
        }
        _overlayMask->readjustSize(whole.width, (1 - charged) * whole.height);
        _overlayMask->setPosition(whole.topLeft());
        overlay->setMask(_overlayMask);
    }
    // Tests the progress alone, so being active hides the overlay but does not start an idle.
    if (_progress >= 1) {
        replay();
    }
}

void BoosterButtonAnimation::onClipStop() {
    const BoosterButton* button = enclosingButton();
    if (!button || !_clip || _clip->getSequences(IDLE_PREFIX).empty()) {
        return;
    }
    const bool chargeable = BoosterFacts::isChargeable(button->boosterId());
    // Still charging: the clip rests where it stopped until `showCharge` sees a full charge.
    if (chargeable && _progress < 1) {
        return;
    }
    // A charged booster goes on to the next idle without a rest, which sets it apart from the
    // ordinary ones.
    const Seconds rest = chargeable ? 0 : Random::shared().between(SHORTEST_REST, LONGEST_REST);
    _replay = Scheduler::current().frames().delay(rest, {this, &BoosterButtonAnimation::replay});
}

void BoosterButtonAnimation::replay() {
    // `showCharge` also calls this directly, and a timer left waiting would cut into the idle
    // chosen here.
    _replay.cancel();
    if (std::vector<std::string> idles = _clip->getSequences(IDLE_PREFIX); !idles.empty()) {
        _clip->play(Random::shared().pick(idles));
    }
}

} // namespace vavar
