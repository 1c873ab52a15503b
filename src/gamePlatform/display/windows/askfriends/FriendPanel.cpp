/*
 * Shows one friend in a tile that can pass from user to user. A tap goes through setIsSelected,
 * which sends SELECT, while setUser clears the tick directly and so stays silent. The photo, the
 * mark and the name are each skipped if the layout lacks them.
 */
#include "gamePlatform/display/windows/askfriends/FriendPanel.h"

#include "gamePlatform/data/user/UserData.h"
#include "gamePlatform/display/extension/TrimmedImageLoader.h"
#include "gamePlatform/display/ui/view/UITextField.h"
#include "gamePlatform/display/windows/parts/shownName.h"
#include "runtime/input/Gesture.h"

namespace vavar {

FriendPanelEvent::FriendPanelEvent(UserData* user) : Event(FriendPanel::SELECT), user(user) {}

void FriendPanel::construct() {
    setTouchGroup(true);
    setUseHandCursor(true);
    for (const auto& part : children()) {
        part->setTouchable(true);
    }
    _tap = make<TapGesture>(this);
    _tap->addEventListener(GestureEvent::GESTURE_RECOGNIZED, {this, [this] { setIsSelected(!_isSelected); }});
}

void FriendPanel::setUser(UserData* user) {
    // The same user set again keeps the tick, so a refill does not disturb a tile whose friend
    // stays.
    if (_user == user) {
        return;
    }
    _user = user;
    _isSelected = false;
    showAvatar();
    showMark();
    if (auto* name = child<UITextField>("tfUserName"); name && user) {
        showName(*name, *user);
    } else if (name) {
        name->setPlainText("");
    }
}

void FriendPanel::setIsSelected(bool selected) {
    // The new state is in place before the event goes out, so listeners can read it from the tile.
    // Setting the state it already has sends nothing.
    if (std::exchange(_isSelected, selected) != selected) {
        showMark();
        dispatchEvent(FriendPanelEvent(_user));
    }
}

void FriendPanel::showAvatar() {
    UIComponent* holder = child("imgAvatar");
    if (!holder) {
        return;
    }
    // The loader is made once, in place of the holder's children and at the holder's size; later
    // users only change its source.
    if (!_avatar) {
        holder->removeChildren(true);
        _avatar = holder->addNew<TrimmedImageLoader>();
        _avatar->setSize(holder->width(), holder->height());
    }
    _avatar->setSource(_user ? _user->icon() : "");
}

void FriendPanel::showMark() {
    if (UIComponent* mark = child("imgCheckMark")) {
        mark->setVisible(_isSelected);
    }
}

void FriendPanel::describe(Description& description) const {
    UIComponent::describe(description);
    if (_user) {
        description.names.push_back("friend_" + _user->id());
    }
}

} // namespace vavar
