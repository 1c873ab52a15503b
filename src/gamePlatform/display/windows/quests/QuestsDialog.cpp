/*
 * Fills a list with the player's quests of the dialog's mode, the most urgent first. Opening asks
 * the controller for fresh quests and at once shows those already held; a later change of the
 * collection fills the list again only if the number of quests differs. Closing clears the marks
 * of new quests.
 */
#include "gamePlatform/display/windows/quests/QuestsDialog.h"

#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/display/windows/quests/QuestItemRenderer.h"

namespace vavar {

namespace {

constexpr double DEFAULT_GAP = 8;

// The pair is compared by urgency first and sorted in descending order: a completed quest of order
// 1, as {2, 1}, comes before a started one of order 9, as {1, 9}.
std::pair<int, int> rankOf(const Ref<UserQuestData>& quest) {
    const UserQuestState state = quest->state();
    const int urgency = state == UserQuestState::COMPLETED ? 2 : state == UserQuestState::STARTED ? 1 : 0;
    return {urgency, quest->order()};
}

UserQuestCollection& playersQuests() {
    return *SystemController::current()->player()->quests();
}

} // namespace

void QuestsDialog::onCreate() {
    ListDialog::onCreate();
    playersQuests().addEventListener(Event::CHANGE, {this, &QuestsDialog::refresh});
}

void QuestsDialog::initLayoutContent() {
    bindCloseAction();
    const bool isOwn = _mode == QuestsDialogMode::QUESTS;
    setLabelTranslation("tfTitle", "quests_window", isOwn ? "title" : "title_cross");
    setLabelTranslation("tfSubtitle", "quests_window", isOwn ? "subtitle" : "subtitle_cross");

    const double gap = layout()->view()->config()->gap;
    // A gap of 0 in the layout's config counts as not set and gives way to the default.
    createList([] { return make<QuestItemRenderer>(); }, gap != 0 ? gap : DEFAULT_GAP, SHIFT);
    GameController::current()->questsController()->refresh();
    refresh();
}

void QuestsDialog::refresh() {
    const bool isCross = _mode == QuestsDialogMode::CROSS_QUESTS;
    auto quests =
        playersQuests().toArray({isCross ? &UserQuestCollection::isCrossQuest : &UserQuestCollection::isNonCrossQuest});
    // Rows follow their quests by themselves, and should not change places under the player's finger.
    if (!list() || list()->dataProvider().size() == quests.size()) {
        return;
    }
    std::ranges::stable_sort(quests, std::greater(), rankOf);
    _quests = std::move(quests);
    list()->setDataProvider(_quests);
}

void QuestsDialog::close() {
    // This has to be read before the loop clears the marks. The collection's listeners are told
    // only if a mark was really cleared.
    const bool hadNew = std::ranges::any_of(_quests, &UserQuestCollection::isNew);
    for (const auto& quest : _quests) {
        quest->setIsNew(false);
    }
    if (hadNew) {
        playersQuests().dispatchEvent(DataBaseEvent(DataBaseEvent::CHANGE));
    }
    ListDialog::close();
}

void QuestsDialog::destruct() {
    cancelCallbacks();
    ListDialog::destruct();
}

} // namespace vavar
