/*
 * Turns a set of entries into ranked rows, either a short strip or a scrolling list that holds
 * rows just for the places in view. setItems sorts the entries, disposes the old rows and fills
 * one of the two. In the list, _entries and _rows share their indexes, and cullRows makes or drops
 * rows as the scroller moves. Adding a row can move the scroller in turn, so _rows is brought up
 * to date before children are added or disposed. Once the view leaves the stage the scroller is
 * gone, and the list is no longer filled.
 */
#include "gamePlatform/display/gui/leaderboard/FriendLeaderboardController.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/display/extension/ScrollContainer.h"
#include "gamePlatform/display/gui/leaderboard/TopFriendsItem.h"
#include "gamePlatform/display/windows/askfriends/FriendLeaderboard.h"
#include "mobile/social/FacebookSyncManager.h"
#include "runtime/base/Numbers.h"
#include "runtime/display/DisplayEvent.h"
#include "runtime/motion/Tween.h"

namespace vavar {

namespace {

constexpr std::size_t ROWS_IN_STRIP = 3;

constexpr double SLIDE_DISTANCE = 100;
constexpr Frames SLIDE_TIME{60};
constexpr Frames FADE_TIME{30};
constexpr double FRAMES_BETWEEN_FADES = 6;

int wholeProperty(const UIComponent& element, std::string_view key) {
    return toInt32(element.config()->properties.readNumber(key, 0));
}

} // namespace

FriendLeaderboardController::FriendLeaderboardController(FriendLeaderboard* view)
    : _controller(make<LayoutController>()->initByComponent(view)), _isVertical(view->isVertical()) {}

void FriendLeaderboardController::onCreate() {
    if (!ApplicationProperties::INSTANT_LEADERBOARD_APPEARANCE()) {
        slideIn();
    }
    createScroller();
    _controller->addActionListener("fbConnect", {this, [] { FacebookSyncManager::instance().synchronize(); }});
    _controller->addActionListener("scrollUp", {this, [this] { scrollBy(1); }});
    _controller->addActionListener("scrollDown", {this, [this] { scrollBy(-1); }});

    FacebookSyncManager::instance().BROADCASTER_ON_SYNC_END_SUCCESS.add(
        {this, &FriendLeaderboardController::switchButtons});
    // The broadcast tells of later syncs, so the present state has to be applied once here.
    switchButtons();
}

// The pivot is moved rather than the position, which belongs to the dialog's layout.
void FriendLeaderboardController::slideIn() {
    UIComponent* view = _controller->view();
    // The view starts 100 units off along a single axis, y for the vertical layout and x for the
    // other, and the tween brings both pivots to 0.
    view->setPivot(_isVertical ? 0 : SLIDE_DISTANCE, _isVertical ? SLIDE_DISTANCE : 0);
    tween(view, SLIDE_TIME)
        .to(&DisplayObject::pivotX, &DisplayObject::setPivotX, 0)
        .to(&DisplayObject::pivotY, &DisplayObject::setPivotY, 0)
        .ease(ease::bounceOut)
        .onComplete({view, [view] { view->setLayoutData(view->layoutData()); }});
}

// The scroller is made even if the layout has no listContainer; the gap and the top offset then
// stay 0.
void FriendLeaderboardController::createScroller() {
    _scroller = make<ScrollContainer>();
    _scroller->addEventListener(ScrollContainer::SCROLL, {this, &FriendLeaderboardController::cullRows});
    if (UIComponent* holder = _controller->child("listContainer")) {
        _scroller->setSize(holder->width(), holder->height());
        holder->addChild(_scroller);
        _gap = wholeProperty(*holder, "gap");
        _topOffset = wholeProperty(*holder, "offsetY");
    }
    _controller->view()->addEventListener(DisplayEvent::REMOVED_FROM_STAGE,
                                          {this, &FriendLeaderboardController::dropScroller});
}

void FriendLeaderboardController::scrollBy(double shift) {
    if (_scroller) {
        _scroller->scroll(shift);
    }
}

void FriendLeaderboardController::dropScroller() {
    // The member is emptied before the disposal, so whatever the disposal sets off already finds
    // no scroller, and a second call does nothing.
    if (const Ref<ScrollContainer> scroller = std::exchange(_scroller, nullptr)) {
        scroller->dispose();
    }
}

void FriendLeaderboardController::switchButtons() {
    const FacebookSyncManager& sync = FacebookSyncManager::instance();
    // Where connecting is not supported this is false, so the invite buttons are shown there too.
    const bool wantsConnect = sync.isSupported() && !sync.isSynchronized();
    for (const std::string_view name : {"fbIcon", "connectBtnText", "connectBtn"}) {
        _controller->setChildVisible(name, wantsConnect);
    }
    for (const std::string_view name : {"inviteBtnText", "inviteBtn"}) {
        _controller->setChildVisible(name, !wantsConnect);
    }
}

void FriendLeaderboardController::setItems(std::vector<LeaderboardEntry> items) {
    switchButtons();
    // Entries with equal points, and the fillers among themselves, keep the order in which they
    // came in.
    std::ranges::stable_sort(items, &LeaderboardEntry::ranksAbove);

    // _rows is empty before the first row goes. Should a disposal move the scroller, cullRows then
    // has no slots to walk and cannot make rows from the old entries.
    for (const auto& row : std::exchange(_rows, {})) {
        if (row) {
            row->dispose();
        }
    }
    _entries.clear();
    if (_isVertical) {
        fillStrip(items);
    } else if (_scroller) {
        fillList(std::move(items));
    }
    _controller->setChildVisible("connectInfoTf", !FacebookSyncManager::instance().isSynchronized());
}

// A crowd of friends would make thousands of rows, so a row is made only while it is in view. They
// all have the layout of the first, which gives the height of every place.
void FriendLeaderboardController::fillList(std::vector<LeaderboardEntry> items) {
    _entries = std::move(items);
    _filledAt = Scheduler::current().frames().frame();
    _rows.resize(_entries.size());
    if (_listEnd) {
        _listEnd->removeFromParent(true);
        _listEnd = nullptr;
    }
    if (_entries.empty()) {
        cullRows();
        return;
    }
    showListRow(0);
    _rowHeight = _rows.front()->height();
    _listEnd = make<Sprite>();
    // This is the bottom of the last row. Ten entries with a row height of 50, a gap of 4 and a
    // top offset of 10 give 9 * 54 + 10 + 50 = 546.
    _listEnd->setY(static_cast<double>(_entries.size() - 1) * (_rowHeight + _gap) + _topOffset + _rowHeight);
    _scroller->addChild(_listEnd);
    cullRows();
}

void FriendLeaderboardController::showListRow(std::size_t index) {
    if (_rows[index]) {
        return;
    }
    const LeaderboardEntry& entry = _entries[index];
    const Ref<TopFriendsItem> row = makeRow("friendField", index, entry);
    // The list is sorted, so index 0 is the leader, but a friend who does not play gets no crown
    // even there.
    if (index == 0 && entry.user->isAppUser()) {
        row->showLeaderCrown();
    }
    // _rowHeight is not yet measured for this list when row 0 is made. Its own height stands in,
    // and the factor 0 leaves just the top offset.
    row->setY(static_cast<double>(index) * ((index == 0 ? row->height() : _rowHeight) + _gap) + _topOffset);
    // The slot is filled before addChild, which can lead back here through cullRows; that call
    // then finds the row and makes no second one.
    _rows[index] = row;
    _scroller->addChild(row);
    if (!ApplicationProperties::INSTANT_LEADERBOARD_APPEARANCE()) {
        fadeIn(*row, index);
    }
}

// Each place fades in on a schedule counted from when the list was filled, so a row made as it
// scrolls into view shows what it would show had it been there all along.
void FriendLeaderboardController::fadeIn(TopFriendsItem& row, std::size_t index) {
    const auto since = static_cast<double>(Scheduler::current().frames().frame() - _filledAt);
    // The place at index 5 is due 60 + 5 * 6 = 90 frames after the filling. A row made at frame 0
    // waits 90 frames; one made at frame 100 has a wait of -10, so it starts at alpha 10 / 30 and
    // fades for the 20 frames left. From frame 120 on it is left as it is, with no tween.
    const double wait = SLIDE_TIME.count + static_cast<double>(index) * FRAMES_BETWEEN_FADES - since;
    if (wait >= 0) {
        row.setAlpha(0);
        tween(&row, FADE_TIME).delay(wait).alpha(1);
    } else if (wait > -FADE_TIME.count) {
        row.setAlpha(-wait / FADE_TIME.count);
        tween(&row, Frames{FADE_TIME.count + wait}).alpha(1);
    }
}

// Strip rows are laid out from left to right and are not culled. A layout without friendsContainer
// shows none.
void FriendLeaderboardController::fillStrip(const std::vector<LeaderboardEntry>& items) {
    UIComponent* holder = _controller->child("friendsContainer");
    if (!holder) {
        return;
    }
    const int gap = wholeProperty(*holder, "gap");
    for (std::size_t index = 0; index < std::min(items.size(), ROWS_IN_STRIP); ++index) {
        const Ref<TopFriendsItem> row = makeRow("friendFieldMobile", index, items[index]);
        // In the strip the crown goes to a player who stands there alone, unlike in the list,
        // where the first of many can have it.
        if (items.size() == 1 && items[index].user->isAppUser()) {
            row->showLeaderCrown();
        }
        row->setX(static_cast<double>(index) * (row->width() + gap));
        holder->addChild(row);
        _rows.push_back(row);
    }
}

Ref<TopFriendsItem> FriendLeaderboardController::makeRow(std::string_view layoutKey, std::size_t index,
                                                         const LeaderboardEntry& entry) {
    return make<TopFriendsItem>(layoutKey, static_cast<int>(index) + 1, entry.user, entry.level);
}

// A row is in view unless its top lies below the window or its bottom above it.
void FriendLeaderboardController::cullRows() {
    // Adding and removing rows moves the scroller, which asks again.
    if (!_scroller || _isVertical || _entries.empty() || _rowHeight <= 0 || _culling) {
        return;
    }
    _culling = true;
    const double viewport = _scroller->clipRect()->height;
    const double offset = std::trunc(_scroller->scrollPercent() * (_scroller->fullHeight() - viewport));
    const double pitch = _rowHeight + _gap;
    const auto last = static_cast<double>(_entries.size() - 1);
    // With rows of 50, a gap of 4, a top offset of 10, a window of 162 and an offset of 200, the
    // first place is ceil(140 / 54) = 3, since row 2 ends at 168. The last is floor(352 / 54) = 6,
    // since row 7 starts at 388, below the window's end at 362.
    const double first = pitch > 0 ? std::clamp(std::ceil((offset - _topOffset - _rowHeight) / pitch), 0.0, last) : 0;
    // The lower bound of -1 allows for a window that ends above the first row, where no place is
    // in view. A pitch of 0 or less, from a negative gap, leaves just place 0.
    const double end =
        pitch > 0 ? std::clamp(std::floor((offset + std::trunc(viewport) - _topOffset) / pitch), -1.0, last) : 0;
    for (std::size_t index = 0; index < _rows.size(); ++index) {
        const auto place = static_cast<double>(index);
        if (place >= first && place <= end) {
            showListRow(index);
        } else if (_rows[index]) {
            std::exchange(_rows[index], nullptr)->dispose();
        }
    }
    _culling = false;
}

} // namespace vavar
