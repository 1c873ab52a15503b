/*
 * Shows the result of a level, with separate paths for a win and a loss. A win sets the score,
 * stars and rewards and remembers the star clip, which starts only when the layout is added to its
 * container. The start of the third star's sequence then sends the reward icons flying. A loss
 * shows its cause and offers moves or a booster.
 */
#include "gamePlatform/display/windows/level/EndLevelDialog.h"

#include "gamePlatform/ConfigBubbles.h"
#include "gamePlatform/data/proto/LevelPrototypeData.h"
#include "gamePlatform/display/ui/view/UIImage.h"
#include "gamePlatform/display/windows/level/RewardIconRow.h"
#include "gamePlatform/display/windows/level/offeredBooster.h"
#include "gamePlatform/managers/SoundManager.h"
#include "gamePlatform/utils/translate.h"
#include "jiv/JivClip.h"
#include "jiv/JivEvent.h"
#include "runtime/base/Scheduler.h"

namespace vavar {

namespace {

constexpr std::string_view TEXTS = "end_level_window";
constexpr int ALL_STARS = LevelPrototypesCollectionData::STARS_PER_LEVEL;
/// From the start of the third star's animation to the rewards that it brings.
constexpr int FLY_IN_DELAY_FRAMES = 20;

} // namespace

void EndLevelDialog::showWin() {
    // Equalling the earlier score is not a new best.
    const bool isNewBest = _info.prevScore < _info.score;
    layout()->setChildVisible("scoreBackward", !isNewBest);
    layout()->setChildVisible("scoreBackwardBest", isNewBest);
    setLabelTranslation("scoreTf", TEXTS, isNewBest ? "good_highscore" : "good_your_score", {_info.score});

    for (int star = 1; star <= ALL_STARS; ++star) {
        layout()->setChildVisible("imgStar" + std::to_string(star), _info.stars >= star);
    }
    // Without this element _clip stays unset and no animation is started; the star images above
    // don't depend on it.
    if (const UIImage* stars = layout()->child<UIImage>("clip")) {
        _clip = as<JivClip>(stars->view());
    }

    showHeader("good_postfix");
    // After the last level there is nothing to continue to, so the button offers to close.
    if (!_info.level->next()) {
        setLabelTranslation("continueTf", "buttons", "close");
    }
    showRewards();
}

void EndLevelDialog::showLoss() {
    showHeader("bad_postfix");
    showCause();
    showOffer();
}

void EndLevelDialog::addLayoutToContainer() {
    EndLevelDialogBase::addLayoutToContainer();
    // Only showWin sets the clip, so a loss plays nothing here.
    if (_clip) {
        playStars();
    }
}

void EndLevelDialog::showHeader(std::string_view postfixKey) {
    layout()->setLabelText("endLevelHeaderTf", levelName() + " " + translate(TEXTS, postfixKey));
}

void EndLevelDialog::showRewards() {
    UIComponent* placeholder = layout()->child("lowerRewardsPlaceholder");
    if (!placeholder) {
        return;
    }
    if (_info.rewardsFromBalls.empty() && _info.rewardsForThreeStars.empty()) {
        // The text depends on the stars recorded for the level, not on those of this one game.
        const bool hasAllStars = _info.level->starsNum() == ALL_STARS;
        setLabelTranslation("noRewardsTf", TEXTS, hasAllStars ? "no_rewards_text_3_stars" : "no_rewards_text");
        return;
    }
    layout()->setChildVisible("noRewardsTf", false);
    // Kept in a member because the icons fly in later, from onSequenceStart.
    _rewardIcons = make<RewardIconRow>(*placeholder, _info);
}

void EndLevelDialog::showCause() {
    if (_info.reason == EndLevelReason::BAD_NO_BUBBLES) {
        setLabelTranslation("endLevelExplanationTF", TEXTS, "bad_no_bubbles");
    } else if (_info.reason == EndLevelReason::BAD_OBSTACLE_ACTIVATED) {
        setLabelTranslation("endLevelExplanationTF", TEXTS, "bad_" + _info.obstacle);
    }
    // All obstacle pictures are hidden first, so that only the one that ended the level can show.
    layout()->setChildVisible(NamePattern("obstacle_"), false);
    layout()->setChildVisible("obstacle_" + _info.obstacle, true);
}

void EndLevelDialog::showOffer() {
    layout()->setLabelText("cost", _info.cost ? std::to_string(_info.cost->value()) : "");

    const bool offersMoves = _info.reason == EndLevelReason::BAD_NO_BUBBLES;
    layout()->setChildVisible("imgBubbles", offersMoves);
    layout()->setChildVisible("tfBubbles", offersMoves);
    layout()->setLabelText("tfBubbles", "+" + std::to_string(ConfigBubbles::bubbleBuyAmount.intValue()));

    showOfferedBooster(*layout(), _info.boosterPropose, "R,M");
    // An offered booster takes the place of the button for more moves.
    layout()->setChildVisible("getMoves", !_info.boosterPropose);
}

void EndLevelDialog::playStars() {
    const auto stop = [](int stars) { return "Stop_" + std::to_string(stars); };
    _clip->setLoop(true);
    // A clip without star sequences goes straight to the loop for the final count.
    if (_clip->getSequences("Star_").empty()) {
        _clip->play(stop(_info.stars));
        return;
    }
    // Added before the first play call, so that no sequence start is missed.
    _clip->addEventListener(JivClip::EVENT_SEQUENCE_START, {this, &EndLevelDialog::onSequenceStart});
    _clip->play(stop(_info.prevStars));
    // With 1 star before and 3 now, the calls are Stop_1, Star_2, Star_3, Stop_3. If this game
    // brought fewer stars than before, the loop adds nothing and the earlier count stays on show.
    for (int star = _info.prevStars + 1; star <= _info.stars; ++star) {
        _clip->play("Star_" + std::to_string(star), false);
    }
    _clip->play(stop(std::max(_info.prevStars, _info.stars)), false);
}

void EndLevelDialog::onSequenceStart(JivEvent& event) {
    // Star_3 is requested only when the third star is newly won, so the sound and the fly-in
    // belong to that moment.
    if (event.data() != "Star_3") {
        return;
    }
    SoundManager::getInstance().playSound("interface_chest_open");
    // Unset when there were no rewards or the layout has no place for them.
    if (_rewardIcons) {
        Scheduler::current().frames().afterFrames(FLY_IN_DELAY_FRAMES, {_rewardIcons, &RewardIconRow::flyIn});
    }
}

} // namespace vavar
