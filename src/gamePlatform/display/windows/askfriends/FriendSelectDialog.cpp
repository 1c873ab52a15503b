/*
 * Fills the grid from a fixed list of ids, narrowed by the search text, and gives the ids of the
 * ticked friends to the opener's action. The select-all state starts as on and outlives a refill:
 * whoever is shown next is ticked, or nobody is, according to it. Single ticks therefore last only
 * until the search text changes.
 */
#include "gamePlatform/display/windows/askfriends/FriendSelectDialog.h"

#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/display/ui/view/UITextField.h"
#include "gamePlatform/display/windows/askfriends/FriendList.h"
#include "runtime/base/Strings.h"
#include "runtime/input/Gesture.h"

namespace vavar {

namespace {

// The text must already be in lower case, as only the names are converted here.
bool isNamedLike(const UserData& user, std::string_view lowerCaseText) {
    return contains(toLower(user.firstName()), lowerCaseText) || contains(toLower(user.lastName()), lowerCaseText);
}

} // namespace

FriendSelectDialog::FriendSelectDialog(std::string headerText, std::string actionText, std::string allText, UserIds ids,
                                       Action action)
    : FriendGridDialog("askFriendsWindow"),
      _headerText(std::move(headerText)),
      _actionText(std::move(actionText)),
      _allText(std::move(allText)),
      _ids(std::move(ids)),
      _action(std::move(action)) {}

void FriendSelectDialog::initLayoutContent() {
    FriendGridDialog::initLayoutContent();
    layout()->addActionListener("complete", {this, &FriendSelectDialog::complete});
    layout()->setPlainLabelText("tfHeader", _headerText);
    layout()->setPlainLabelText("tfButton", _actionText);
    layout()->setPlainLabelText("btnComplete", _actionText);
    layout()->setPlainLabelText("tfSelectAll", _allText);

    bindSelectAll();
    fillGrid("");
    if (auto* search = layout()->child<UITextField>("tfSearch")) {
        search->addEventListener(Event::CHANGE, {this, [this, search] { fillGrid(toLower(search->text())); }});
    }
}

void FriendSelectDialog::bindSelectAll() {
    if (UIComponent* checkbox = layout()->child("imgCheckbox")) {
        checkbox->setTouchable(true);
        checkbox->setUseHandCursor(true);
        _checkboxTap = make<TapGesture>(checkbox);
        _checkboxTap->addEventListener(GestureEvent::GESTURE_RECOGNIZED, {this, [this] { selectAll(!_allSelected); }});
    }
}

void FriendSelectDialog::fillGrid(const std::string& filter) {
    // The field also reports a change when it gains or loses its prompt, which must not undo a choice.
    if (std::exchange(_filter, filter) == filter) {
        return;
    }
    FriendList::Users shown;
    for (const std::string& id : _ids) {
        UserData* user = system()->worldData()->getUserById(id);
        // The limit counts matches, not ids, so a search can reach friends beyond the first 50 of
        // the list. An id without a user takes up no place.
        if (user && isNamedLike(*user, filter) && shown.size() < FRIENDS_MAX_COUNT) {
            shown.emplace_back(user);
        }
    }
    grid().setUsers(std::move(shown));
    selectAll(_allSelected);
}

void FriendSelectDialog::onSelect() {
    // Comparing the sizes is enough, because each refill resets the selection to all or none of
    // the shown users. Ticking the last of 8 gives 8 == 8 and sets the mark; unticking one clears
    // it.
    _allSelected = grid().selection().size() == grid().users().size();
    layout()->setChildVisible("imgCheckboxMark", _allSelected);
    updateButton();
}

void FriendSelectDialog::selectAll(bool all) {
    _allSelected = all;
    // The grid sends no SELECT for a selection set by code, so the mark and the button are updated
    // here and not through onSelect.
    grid().setSelection(all ? grid().users() : FriendList::Users());
    layout()->setChildVisible("imgCheckboxMark", all);
    updateButton();
}

void FriendSelectDialog::complete() {
    UserIds chosen;
    for (const auto& user : grid().selection()) {
        chosen.push_back(user->id());
    }
    // The action is taken out of the member before it is called, so it cannot run twice.
    std::exchange(_action, nullptr)(chosen);
    close();
}

} // namespace vavar
