/*
 * Shows one friend in a layout chosen by key and lets the player send that friend a life or an
 * invitation. onCreate fills in the texts, picks the parts that suit the friend's role and starts
 * loading the photo, which takes its placeholder's spot when it arrives. The buttons merely start
 * the sending: the heart flies off and the invite button disappears when the user data reports
 * that the friend has left the list concerned. Rows for the same user thus follow along wherever
 * the sending began.
 */
#include "gamePlatform/display/gui/leaderboard/TopFriendsItem.h"

#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/data/mailbox/Gift.h"
#include "gamePlatform/data/user/awaitsGift.h"
#include "gamePlatform/display/extension/TrimmedImageLoader.h"
#include "gamePlatform/display/windows/parts/shownName.h"
#include "runtime/motion/Tween.h"

#include <algorithm>

namespace vavar {

namespace {

constexpr double AVATAR_SIDE = 48;
constexpr Point HEART_DESTINATION{55, 30};
constexpr Seconds HEART_FLIGHT = 0.5;

// A filler is drawn from the friends still to be invited. One who is no longer has been invited
// since, and a row made again as it scrolls back into view must not offer that again.
bool isStillInvitable(const UserData& user) {
    return std::ranges::count(WorldData::installed()->god()->nonAppFriendsIDs(), user.id()) > 0;
}

} // namespace

TopFriendsItem::TopFriendsItem(std::string_view layoutKey, int counter, UserData* user, UserLevelData* level)
    : _counter(counter), _user(user), _level(level), _layout(make<LayoutController>()->initByKey(layoutKey)) {}

void TopFriendsItem::onCreate() {
    Sprite::onCreate();
    _user->addEventListener(UserDataEvent::REMOVE_FROM_NON_GIFTED_LIST, {this, &TopFriendsItem::onGifted});
    _user->addEventListener(UserDataEvent::REMOVE_FROM_NON_INVITED_LIST, {this, &TopFriendsItem::onInvited});
    _layout->addActionListener(ACTION_SEND_GIFT, {this, &TopFriendsItem::sendGift});
    _layout->addActionListener(ACTION_SEND_INVITE, {this, &TopFriendsItem::sendInvite});

    showTexts();
    showRole();
    _layout->view()->setTouchable(true);
    addChild(_layout->view());
    loadAvatar();
}

void TopFriendsItem::onDispose() {
    // The row's own layout controller is shut down before the base class disposes of the sprite.
    _layout->destroy();
    Sprite::onDispose();
}

Rectangle TopFriendsItem::boundsUnder(const Matrix& matrix) const {
    return _layout->view()->boundsUnder(matrix);
}

void TopFriendsItem::showTexts() {
    _layout->setPlainLabelText("counterTf", std::to_string(_counter));
    // A user without a name to show leaves the layout's own text in place, while a missing level
    // record empties the score.
    if (!shownName(*_user).empty()) {
        showName(*_layout, NamePattern("nameTf"), *_user);
    }
    _layout->setPlainLabelText(NamePattern("scoreTf"), _level ? std::to_string(_level->points()) : "");
}

void TopFriendsItem::showRole() {
    const bool isPlayer = _user->isGod();
    const bool plays = _user->isAppUser();
    // Everything named with _bg is hidden first, and the next three lines bring back the one
    // background that fits; their conditions exclude one another.
    _layout->setChildVisible(NamePattern("_bg"), false, false);
    _layout->setChildVisible("you_bg", isPlayer);
    _layout->setChildVisible("friend_bg", plays && !isPlayer);
    _layout->setChildVisible("invite_bg", !plays);
    // The pattern asks for a character other than n before App, so it passes over names with
    // NonApp, which the next line handles the opposite way.
    _layout->setChildVisible(NamePattern("[^n]App"), plays);
    _layout->setChildVisible(NamePattern("NonApp"), !plays);

    _layout->setChildVisible("photoHat", false);
    // A friend with a level record gets the button without a look at the list; a filler must still
    // be on it.
    _layout->setChildVisible("addFriendBtn", !plays && (_level || isStillInvitable(*_user)));
    _layout->setChildVisible("heartBtn", plays && awaitsGift(*_user));
    _layout->setChildVisible("youIdent", isPlayer);
    if (!plays) {
        _layout->setChildVisible("counterTf", false);
        _layout->setChildVisible("counterCircle", false);
    }
}

void TopFriendsItem::loadAvatar() {
    _avatar = addNew<TrimmedImageLoader>(_layout->view()->config()->properties.readNumber("photoRadius", 0));
    // The listener is in place before the source is set, so even a load that completes at once is
    // heard.
    _avatar->addEventListener(Event::COMPLETE, {this, &TopFriendsItem::placeAvatar});
    _avatar->setSize(AVATAR_SIDE, AVATAR_SIDE);
    _avatar->setSource(_user->icon());
}

void TopFriendsItem::placeAvatar() {
    UIComponent* place = _layout->child("photoPlace");
    if (!place) {
        return;
    }
    // The layout is brought up to date first, because the photo copies the placeholder's box as it
    // stands now.
    _layout->view()->validate();
    const Rectangle box = place->bounds();
    const auto photo = make<Sprite>();
    photo->addChild(_avatar);
    photo->setPosition(box.x, box.y);
    photo->setSize(box.width, box.height);

    // The photo goes in at the placeholder's index to keep its depth among the siblings. Parent
    // and index are read from the placeholder, so it can be disposed of only afterwards.
    place->parent()->addChildAt(photo, place->parent()->getChildIndex(place));
    place->dispose();
    _layout->setChildVisible("photoBg", false);
}

// It has to come after showRole, which hides the hat. A layout without a hat keeps its photo parts
// as they are.
void TopFriendsItem::showLeaderCrown() {
    if (_layout->child("photoHat", false)) {
        _layout->setChildVisible("photoBg", false);
        _layout->setChildVisible("photoPlace", false);
        _layout->setChildVisible("photoHat", true);
    }
}

void TopFriendsItem::sendGift() {
    // The recipient is looked up again by id, and if the world data does not know the user,
    // nothing is sent.
    if (UserData* recipient = SystemController::current()->worldData()->getUserById(_user->id())) {
        GameController::current()->mailController()->sendGift({recipient}, Gift::LIVE);
    }
}

void TopFriendsItem::sendInvite() {
    GameController::current()->friendsController()->sendInvites(_user->id(), {"invite", "direct", "level"});
}

void TopFriendsItem::onGifted() {
    if (UIComponent* heart = _layout->child("heartBtn")) {
        // Touch goes off first, so the heart cannot be pressed again in flight. Out of the layout,
        // its position is left to the tween until it is hidden at the end.
        heart->setTouchable(false);
        heart->setIncludeInLayout(false);
        tween(heart, HEART_FLIGHT)
            .position(HEART_DESTINATION.x, HEART_DESTINATION.y)
            .scale(0)
            .onComplete({heart, [heart] { heart->setVisible(false); }});
    }
}

void TopFriendsItem::onInvited() {
    _layout->setChildVisible("addFriendBtn", false);
}

} // namespace vavar
