/*
 * Adds up the rewards of a win and lays them out as one row of icons centred in the placeholder.
 * The constructor only computes the two sums; the icons are made in onCreate, which also attaches
 * the row. Icons for three stars take their final places at once but stay hidden in _waiting,
 * until flyIn moves them out and back in with tweens.
 */
#include "gamePlatform/display/windows/level/RewardIconRow.h"

#include "gamePlatform/managers/LayoutController.h"
#include "runtime/motion/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vavar {

namespace {

constexpr double FLIGHT_START_Y = -250;
constexpr Frames FADE{20};
constexpr Frames FLIGHT{40};

// The back curve swings a little past both ends, so a falling icon overshoots its place and
// settles.
double swing(double ratio) {
    return ease::backInOutBy(ratio, 2);
}

RewardPrototypeData combined(const EndLevelInfo::Rewards& rewards) {
    RewardPrototypeData sum;
    for (const Ref<RewardPrototype>& reward : rewards) {
        for (const RewardPrototypeData& bundle : reward->reward()) {
            sum.merge(bundle);
        }
    }
    // Sorted by type, so the order of the money icons does not depend on the order of the rewards.
    std::ranges::sort(sum.money, {}, [](const Ref<MoneyData>& money) { return money->type(); });
    return sum;
}

} // namespace

// The sums are taken here, so the row keeps no reference to info. The placeholder is held by plain
// reference and has to outlive the row.
RewardIconRow::RewardIconRow(UIComponent& placeholder, const EndLevelInfo& info)
    : _placeholder(placeholder),
      _fromLevel(combined(info.rewardsFromBalls)),
      _forThreeStars(combined(info.rewardsForThreeStars)) {}

void RewardIconRow::onCreate() {
    Sprite::onCreate();
    addRewards(_fromLevel, "bubble_");
    _waiting = addRewards(_forThreeStars, "");
    for (const Ref<UIComponent>& icon : _waiting) {
        icon->setVisible(false);
    }
    // Needs the icons in place, since the size of the row comes from them. Truncation keeps to
    // whole pixels: a room of 300 and a row of 181 give 59, not 59.5.
    setPosition(std::trunc((_placeholder.width() - width()) / 2), std::trunc((_placeholder.height() - height()) / 2));
    _placeholder.addChild(this);
}

void RewardIconRow::flyIn() {
    // Empties the list while taking it, so a second call finds nothing to move.
    for (const Ref<UIComponent>& icon : std::exchange(_waiting, {})) {
        // The place in the row has to be read before the icon is moved to the start of its flight.
        const Point place = icon->position();
        icon->setPosition(std::trunc(_placeholder.width() / 2), FLIGHT_START_Y);
        icon->setVisible(true);
        icon->setAlpha(0);
        tween(icon, FADE).alpha(1);
        tween(icon, FLIGHT).x(place.x);
        tween(icon, FLIGHT).y(place.y).ease(swing);
    }
}

// The prefix picks the set of pictures: lives from the level look for "bubble_life", those for
// three stars for "life".
RewardIconRow::Icons RewardIconRow::addRewards(const RewardPrototypeData& reward, const std::string& prefix) {
    Icons icons;
    if (reward.lives != 0) {
        icons.push_back(addIcon(prefix + "life", reward.lives));
    }
    for (const Ref<UserBoosterData>& booster : reward.boosters) {
        icons.push_back(addIcon(prefix + "booster_" + booster->ident(), booster->num()));
    }
    for (const Ref<MoneyData>& money : reward.money) {
        icons.push_back(addIcon(prefix + "money_" + money->type(), money->value()));
    }
    return icons;
}

Ref<UIComponent> RewardIconRow::addIcon(const std::string& id, int count) {
    const auto layout = make<LayoutController>()->initByKey("endLevelRewardIcons");
    for (const Ref<UIComponent>& picture : layout->children(NamePattern("^icon$"))) {
        picture->setVisible(picture->config()->properties.readString("iconId") == id);
    }
    layout->setLabelText("countTf", std::to_string(count));

    // The reference is taken before the controller is destroyed, so that the view outlives it.
    Ref icon(layout->view());
    layout->destroy(false);
    // The icons already in the row give the position, so this must come before addChild. With a
    // step of 80 they stand at 0, 80, 160, and the second group continues where the first ended.
    icon->setX(_placeholder.config()->properties.readNumber("hPadding", 0) * numChildren());
    addChild(icon);
    return icon;
}

} // namespace vavar
