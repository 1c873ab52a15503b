/*
 * Turns a mailed gift into the subtitle and picture that the base shows, and posts a story about
 * its quest. The constructor fills the base's fields, so they are ready before the layout is
 * built. Sharing and, off mobile, closing both go through the journal, then a refresh of the
 * quest, and only then to the post. Claiming is left to the base, which just closes.
 */
#include "gamePlatform/display/windows/presents/RewardDialog.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/controllers/localization/LocalizationController.h"
#include "gamePlatform/display/windows/parts/durationText.h"
#include "gamePlatform/display/windows/parts/storyTracker.h"
#include "runtime/io/Url.h"

namespace vavar {

namespace {

constexpr std::string_view TEXTS = "reward_window";
// The bound is inclusive: 3 gets the "_few" picture and 4 the "_much" one.
constexpr int MOST_THAT_IS_FEW = 3;

void postStory(int questId, bool isExplicit) {
    const SystemController& system = *SystemController::current();
    const UserQuestData& quest = *system.player()->quests()->getOrCreateQuestById(questId);
    const std::string description = encodeUri(quest.ogDescription());
    // An empty description goes out as one space, so the argument is not empty.
    system.socialController()->postOpenGraph(
        "post_quest", isExplicit, storyTracker(isExplicit, "quest", questId),
        {LocalizationController::current()->getLocaleInURLEncode("opengraph_quests", "title", {quest.title()}),
         encodeUri(quest.ogImage()), description.empty() ? " " : description});
}

/// The answer comes after the dialog has closed, so the listener keeps an owner of its own.
void postStoryOnceRefreshed(int questId, bool isExplicit) {
    QuestController* quests = GameController::current()->questsController();
    const auto waiter = make<Object>();
    const auto onRefresh = [quests, waiter, isExplicit, questId](QuestControllerEvent& event) {
        if (std::ranges::count(event.questIds, questId) > 0) {
            postStory(questId, isExplicit);
        }
        // The first refresh event ends the wait, whichever quests it names. If this quest is not
        // among them, nothing is posted.
        quests->removeEventListenersOf(waiter);
    };
    // Listening begins before the request is made, so even an immediate answer would be heard.
    quests->addEventListener(QuestControllerEvent::REFRESH, {waiter, onRefresh});
    quests->refreshCustom({questId});
}

} // namespace

RewardDialog::RewardDialog(UserGiftData* gift) : _questId(gift->questId()) {
    // Quest id 0 means that the gift belongs to no quest, so there is nothing to share.
    _shareMode = _questId != 0 && !gift->isOpenGraphPassed();
    describeGift(*gift);
}

void RewardDialog::describeGift(const UserGiftData& gift) {
    // The first attachment found decides: money, then a booster, then unlimited lives. With none
    // of them both fields stay empty.
    if (const MoneyData* money = gift.attachedMoney()) {
        _subtitle = translate(TEXTS, money->type() + "_subtitle", {money->value()});
        _imagePath =
            translate(TEXTS, "image_" + money->type() + (money->value() <= MOST_THAT_IS_FEW ? "_few" : "_much"));
    } else if (const UserBoosterData* booster = gift.attachedBooster()) {
        const std::string key = "booster_" + booster->ident();
        // A booster without a name in the texts is shown under the general "booster" name, and
        // without a picture.
        const bool isKnown = ITranslator::current()->hasLocale(TEXTS, key);
        _subtitle = translate(TEXTS, "booster_subtitle", {translate(TEXTS, isKnown ? key : "booster"), booster->num()});
        _imagePath = isKnown ? translate(TEXTS, "image_" + key) : "";
    } else if (const MoneyData* minutes = gift.attachedGodMode()) {
        _subtitle = translate(TEXTS, "unlim_lives_subtitle", {durationText(minutes->value())});
        _imagePath = translate(TEXTS, "image_unlim_lives");
    }
}

void RewardDialog::onShare() {
    postStoryAfterRefresh(true);
    system()->trackEvent("share", 0, "quest", std::to_string(_questId));
    close();
}

void RewardDialog::onClose() {
    if (!ApplicationProperties::IS_MOBILE) {
        postStoryAfterRefresh(false);
    }
    close();
}

void RewardDialog::postStoryAfterRefresh(bool isExplicit) const {
    if (_questId == 0) {
        return;
    }
    // The world hears of the letter's reward only once its credit is on disk: a restart that lost
    // the credit takes the letter, and shows this dialog, again.
    UserController* user = GameController::current()->userController();
    // The callback copies the id and the flag and not the dialog, which both callers close right
    // after this.
    user->journal().tell({user, [isExplicit, questId = _questId] { postStoryOnceRefreshed(questId, isExplicit); }});
}

} // namespace vavar
