/*
 * Switches a booster button's layout between price, charging ball and readiness to shoot. The
 * button calls `setUp` first and `addBall` unless the booster is locked; after that `update`
 * settles which parts are visible and `shakeBall` answers each charge. It draws in the button's
 * own layout, and the ball image is the only thing it adds.
 */
#include "gamePlatform/display/gui/controls/BoosterCharger.h"

#include "gamePlatform/Assets.h"
#include "gamePlatform/data/level/LevelData.h"
#include "gamePlatform/display/gui/controls/BoosterFacts.h"
#include "gamePlatform/managers/LayoutController.h"
#include "runtime/base/Random.h"
#include "runtime/display/Image.h"
#include "runtime/motion/Tween.h"

namespace vavar {
namespace {

constexpr std::string_view CHARGER = "charger";
constexpr std::string_view BALL_PLACE = "ballPlace";

constexpr int SHAKE_REACH = 5;
constexpr int SHAKE_REPEATS = 4;
constexpr Seconds SHAKE_TIME = 0.1;
constexpr Seconds SETTLE_DELAY = 0.6;

/// Null if the level has no booster configuration.
Texture* ballTexture() {
    const LevelData* level = BoosterFacts::level();
    const auto booster = level && level->levelConfig ? level->levelConfig->boosterConfig() : std::nullopt;
    if (!booster) {
        return nullptr;
    }
    const bool baskets = level->levelConfig->advConfig().mode == LevelData::LEVEL_MODE_BASKETS;
    // Colour 3 gives "bubbles/ball_3_0" in the baskets mode and "bubbles/ball_3_1" in the others.
    return Assets::getTexture(fmt::format("bubbles/ball_{}_{}", booster->color, baskets ? 0 : 1));
}

} // namespace

BoosterCharger::BoosterCharger(LayoutController* button, std::string boosterId)
    : _button(button), _boosterId(std::move(boosterId)), _chargeTotal(BoosterFacts::chargeTotal()) {}

void BoosterCharger::setUp(bool inStock) {
    // Used without a null check: the layout must have this child, which `BoosterButton` makes sure
    // of before it creates a charger.
    UIComponent* charger = _button->child(CHARGER);
    charger->setVisible(!inStock);
    charger->setTouchable(false);
    charger->setTouchGroup(true);
}

void BoosterCharger::addBall() {
    if (!BoosterFacts::isChargeable(_boosterId)) {
        _button->setChildVisible(NamePattern(BALL_PLACE), false);
        return;
    }
    UIComponent* place = _button->child(BALL_PLACE);
    Texture* texture = ballTexture();
    // Without a place or a texture `_ball` stays null, and `shakeBall` then does nothing.
    if (!place || !texture) {
        return;
    }
    const Rectangle room = place->localBounds();
    _ball = place->addNew<Image>(texture);
    _ball->alignPivot();
    _ball->setPosition(room.center());
    // Fitted by width alone: a texture 80 wide in a place 40 wide is scaled by 0.5, whatever the
    // heights are.
    _ball->setScale(room.width / texture->width());
    // Shakes are measured from this resting place and not from the current x, so overlapping ones
    // cannot make the ball drift.
    _ballRestX = _ball->x();
}

void BoosterCharger::update(bool inStock, bool active) {
    const bool chargeable = BoosterFacts::isChargeable(_boosterId);
    // With a total of 10, a charge of 9 still shows the price and, unless the booster is active,
    // the ball. At 10 "shootTf" replaces both. A booster that isn't chargeable is never ready and
    // keeps its price.
    const bool ready = chargeable && BoosterFacts::charge() >= _chargeTotal;
    _button->setChildVisible(CHARGER, !active && !inStock);
    _button->setChildVisible("shootTf", ready);
    _button->setChildVisible("priceTf", !ready);
    _button->setChildVisible("cashIcon", !ready);
    _button->setChildVisible(BALL_PLACE, chargeable && !ready && !active);
}

void BoosterCharger::shakeBall() {
    if (!_ball) {
        return;
    }
    // With a reach of 5 this is `below(11) - 5`, a whole offset from -5 to 5. It is drawn once per
    // charge, so all repeats go the same way.
    const int offset = Random::shared().below(2 * SHAKE_REACH + 1) - SHAKE_REACH;
    tween(_ball, SHAKE_TIME).x(_ballRestX + offset).delay(SHAKE_TIME).repeat(SHAKE_REPEATS);
    // Starts later than the shaking and brings the ball back to rest, since the tween above ends
    // off centre.
    tween(_ball, SHAKE_TIME).x(_ballRestX).delay(SETTLE_DELAY);
}

void BoosterCharger::hide() {
    _button->setChildVisible(CHARGER, false);
    _button->setChildVisible("perkCount", false);
    // Given as a pattern, so every place whose name matches is hidden, not just the one that holds
    // the ball.
    _button->setChildVisible(NamePattern(BALL_PLACE), false);
}

} // namespace vavar
