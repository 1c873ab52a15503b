/*
 * Draws one quest row and keeps it in step with its quest. setData moves the change listener from
 * the old quest to the new one; update then fills in the state, texts, character, reward and
 * progress, and does so again on each change event. There are two layouts, one for cross quests
 * and one for the others, and a row that is given another quest keeps its layout as long as the
 * kind stays the same. The layout's actions lead to claiming the quest or, for a cross quest, to
 * its link.
 */
#include "gamePlatform/display/windows/quests/QuestItemRenderer.h"

#include "gamePlatform/Assets.h"
#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/display/extension/AvatarLoader.h"
#include "gamePlatform/display/windows/parts/durationText.h"
#include "gamePlatform/display/windows/parts/rewardIcons.h"
#include "gamePlatform/ui/UIFactory.h"
#include "gamePlatform/utils/SystemUtils.h"
#include "runtime/base/Scheduler.h"
#include "runtime/input/Gesture.h"

namespace vavar {

namespace {

constexpr std::pair<UserQuestState, std::string_view> STATE_GROUPS[]{
    {UserQuestState::STARTED, "uiStateActive"},
    {UserQuestState::COMPLETED, "uiStateCompleted"},
    {UserQuestState::REWARDED, "uiStateRewarded"},
};

/// Any progress at all should be seen.
constexpr double LEAST_FILL = 0.08;

// Money goes before boosters, and only the first entry of either is shown. A reward with neither
// gives an empty text, which hides the amount.
std::string amountOf(const RewardPrototypeData& reward) {
    if (!reward.money.empty()) {
        const MoneyData& money = *reward.money.front();
        return money.type() == MoneyData::TYPE_GODMINUTE ? durationText(money.value()) : std::to_string(money.value());
    }
    return reward.boosters.empty() ? "" : std::to_string(reward.boosters.front()->num());
}

// With a target of 100, a count of 1 gives 0.08, 50 gives 0.5 and 120 gives 1. No progress, or a
// target of 0, gives 0.
double fillOf(std::int64_t current, std::int64_t target) {
    const double share = target > 0 ? static_cast<double>(current) / static_cast<double>(target) : 0;
    return share > 0 ? std::clamp(share, LEAST_FILL, 1.0) : 0;
}

} // namespace

void QuestItemRenderer::setData(Object* item) {
    const Ref quest(as<UserQuestData>(item));
    const Ref previous = std::exchange(_quest, quest);
    // The same quest still has its listener, so returning here keeps it from being added twice.
    if (previous == quest) {
        return;
    }
    if (previous) {
        previous->removeEventListenersOf(this);
    }
    // Going from one quest to another needs no new layout here, as update rebuilds when the kind
    // differs. Without a quest the row falls back to the ordinary layout.
    if (!previous || !quest) {
        rebuild();
    }
    if (quest) {
        update();
        // The quest may be gone from the row by the next frame, which is why showProgress checks
        // for null itself.
        Scheduler::current().frames().afterFrames(1, {this, &QuestItemRenderer::showProgress});
        quest->addEventListener(Event::CHANGE, {this, &QuestItemRenderer::update});
    }
}

void QuestItemRenderer::rebuild() {
    if (_controller) {
        _controller->destroy();
    }
    // Remembered so that update can tell when the layout no longer suits the quest.
    _isCrossQuest = _quest && _quest->isCrossQuest();
    _controller = make<LayoutController>()->initByKey(_isCrossQuest ? "QuestCross_perk" : "Quest_perk");
    _controller->addActionListener("accept:quest", {this, &QuestItemRenderer::claim});
    // The old gesture belongs to the old layout's element. It stays null if the new layout has no
    // "imgMoveToGame".
    _tap = nullptr;
    if (UIComponent* doorway = _controller->child("imgMoveToGame")) {
        doorway->setTouchable(true);
        _tap = make<TapGesture>(doorway);
        _tap->addEventListener(GestureEvent::GESTURE_RECOGNIZED, {this, &QuestItemRenderer::moveToGame});
    }
    addChild(_controller->view());
    _icon = make<AvatarLoader>();
}

void QuestItemRenderer::update() {
    if (_quest->isCrossQuest() != _isCrossQuest) {
        rebuild();
    }
    showState();
    _controller->setPlainLabelText("tfTitle", _quest->title());
    _controller->setPlainLabelText("tfDescription", _quest->description());
    showCharacter();
    showReward();
    showProgress();
}

void QuestItemRenderer::showState() {
    // The loop goes on past the matching state, because the groups of the other states have to be
    // hidden.
    for (const auto& [state, name] : STATE_GROUPS) {
        _controller->setChildVisible(name, state == _quest->state());
        const UIComponent* group = _controller->child(name);
        // One icon serves all the groups: it goes into the holder of the visible one and takes on
        // that holder's size.
        if (UIComponent* holder = group && group->visible() ? group->child("imgIcon") : nullptr) {
            holder->addChild(_icon);
            _icon->setSize(holder->width(), holder->height());
            _icon->setSource(_quest->icon());
        }
    }
}

void QuestItemRenderer::showCharacter() {
    UIComponent* holder = _controller->child("uiNPC");
    if (!holder) {
        return;
    }
    // Clearing comes before the lookup, so a reused row does not keep the last quest's character
    // when the new one has no picture.
    holder->removeChildren(true);
    // The server may name a character that this version has no picture of.
    if (const std::string key = "gui/npc_icon/" + _quest->npc(); Assets::getTexture(key)) {
        holder->addChild(UIFactory::inst().createViewElement("image", UIFactory::properties({{"asset_key", key}})));
    }
}

void QuestItemRenderer::showReward() {
    const RewardPrototypeData& reward = _quest->reward();
    _controller->setChildVisible("imgLive", reward.lives != 0);
    _controller->setChildVisible("imgKey", !reward.unlockKey.empty());
    _controller->setChildVisible("imgLifeRequest", false);
    showIconsBy(*this, "perkId", [&](const std::string& ident) { return reward.containsBooster(ident); });
    showIconsBy(*this, "moneyId", [&](const std::string& type) { return reward.containsMoney(type); });

    const std::string amount = amountOf(reward);
    _controller->setChildVisible("tfRewardAmount", !amount.empty());
    _controller->setPlainLabelText("tfRewardAmount", "x" + amount);
}

void QuestItemRenderer::showProgress() {
    if (!_quest || _quest->state() != UserQuestState::STARTED) {
        return;
    }
    std::int64_t current = 0;
    std::int64_t target = 0;
    // All goals are added up into one figure: 2 of 5 and 1 of 3 are shown as "3/8".
    for (const auto& item : _quest->items()) {
        current += item->currentCount();
        target += item->count();
    }
    _controller->setPlainLabelText("tfProgress", std::to_string(current) + "/" + std::to_string(target));

    const UIComponent* bar = _controller->child("uiProgress");
    if (UIComponent* filler = bar ? bar->child("imgFiller") : nullptr) {
        const auto [width, height] = filler->size();
        const double filled = height * fillOf(current, target);
        // The clip leaves the lower part visible, so the bar grows upwards: at a height of 100 and
        // a fill of 0.25 it starts at 75 and is 25 high.
        filler->setClipRect(Rectangle{0, height - filled, width, filled});
    }
}

void QuestItemRenderer::claim() {
    if (_quest) {
        GameController::current()->questsController()->complete(*_quest);
    }
}

void QuestItemRenderer::moveToGame() {
    // The order of the checks matters: the link is opened by the last one, and the click is
    // tracked only if that succeeds.
    if (_quest && _quest->isCrossQuest() && !_quest->link().empty() && SystemUtils::navigateTo(_quest->link())) {
        SystemController::current()->trackEvent(_quest->targetServerId() + "_link_click", NO_VALUE, "Monitoring",
                                                "Crosspromo", "offer");
    }
}

} // namespace vavar
