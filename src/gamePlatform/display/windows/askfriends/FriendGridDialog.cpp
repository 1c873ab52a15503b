/*
 * Connects the layout's scroll buttons to the grid in fixed steps, up for a positive shift and
 * down for a negative one, and lets the complete button work only while the selection is not
 * empty.
 */
#include "gamePlatform/display/windows/askfriends/FriendGridDialog.h"

#include "gamePlatform/display/windows/askfriends/FriendList.h"

namespace vavar {

void FriendGridDialog::initLayoutContent() {
    bindCloseAction();
    // Has to run before a subclass calls grid(), which dereferences this reference.
    _grid = layout()->child<FriendList>("friends");
    _grid->addEventListener(FriendList::SELECT, {this, &FriendGridDialog::onSelect});
    layout()->addActionListener("scrollUp", {this, [this] { _grid->scroll(SHIFT); }});
    layout()->addActionListener("scrollDown", {this, [this] { _grid->scroll(-SHIFT); }});
}

void FriendGridDialog::updateButton() {
    layout()->setButtonEnabled("btnComplete", !_grid->selection().empty());
}

} // namespace vavar
