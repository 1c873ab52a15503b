/*
 * Keeps a pool of tiles in step with the users, records who is ticked, and scrolls by moving the
 * inner list within its own height. A tile reports its change to onTileSelect, which edits the
 * selection and sends SELECT. Scrolling and refilling both end in cullTiles, which hides the tiles
 * outside the window. setUsers leaves the selection alone, so its callers go on to setSelection.
 */
#include "gamePlatform/display/windows/askfriends/FriendList.h"

#include "gamePlatform/data/user/UserData.h"
#include "gamePlatform/display/windows/askfriends/FriendPanel.h"
#include "gamePlatform/ui/UIFactory.h"
#include "runtime/display/DisplayEvent.h"
#include "runtime/input/Gesture.h"

namespace vavar {

namespace {

constexpr double GAP = 4;
constexpr std::size_t TILES_IN_ROW = 2;

} // namespace

void FriendList::construct() {
    _list = child("list");
    const auto grid = make<TiledRowsLayout>();
    grid->useSquareTiles = false;
    grid->useVirtualLayout = false;
    grid->gap = GAP;
    _list->setLayout(grid);
    _list->addEventListener(DisplayEvent::ADDED_TO_STAGE, {this, &FriendList::cullTiles});

    _pan = make<TransformGesture>(_list);
    _pan->addEventListener(GestureEvent::GESTURE_CHANGED, {this, &FriendList::onPan});
}

void FriendList::setUsers(Users users) {
    _users = std::move(users);
    // A search refills the grid at every key, so the tiles that are there are given other friends.
    while (_tiles.size() > _users.size()) {
        _list->removeChild(_tiles.back(), true);
        _tiles.pop_back();
    }
    for (std::size_t index = 0; index < _users.size(); ++index) {
        if (index == _tiles.size()) {
            const auto tile = UIFactory::inst().createViewElement<FriendPanel>("inviteFrField");
            tile->addEventListener(FriendPanel::SELECT, {this, &FriendList::onTileSelect});
            _list->addChild(tile);
            _tiles.push_back(tile);
        }
        _tiles[index]->setUser(_users[index]);
    }
    _list->setY(0);
    cullTiles();
}

void FriendList::setSelection(Users selection) {
    _selection = std::move(selection);
    for (const auto& tile : _tiles) {
        tile->setIsSelected(std::ranges::count(_selection, tile->user(), &Ref<UserData>::get) > 0);
    }
}

void FriendList::onTileSelect(FriendPanelEvent& event) {
    const auto& tile = *as<FriendPanel>(event.target());
    const auto listed = std::ranges::find(_selection, event.user, &Ref<UserData>::get);
    // setSelection stores the new selection before it touches the tiles, so the events it causes
    // find tile and selection in agreement and end here. After a tap the two differ, and the
    // selection follows the tile.
    if (tile.isSelected() == (listed != _selection.end())) {
        return;
    }
    if (tile.isSelected()) {
        _selection.emplace_back(event.user);
    } else {
        _selection.erase(listed);
    }
    dispatchEventWith(SELECT);
}

// In the grid's own units, so that the tiles stay under the finger in a dialog that is scaled.
void FriendList::onPan() {
    scroll(std::round(globalToLocal(_pan->stageOffset()).y - globalToLocal({}).y));
}

void FriendList::scroll(double shift) {
    if (const double overflow = fullHeight() - _list->height(); overflow > 0) {
        // With tiles 300 high in a list of 200 the overflow is 100, so y stays between -100 and 0.
        // A grid that fits is not moved.
        _list->setY(std::clamp(std::trunc(_list->y() + shift), -std::trunc(overflow), 0.0));
    }
    cullTiles();
}

double FriendList::fullHeight() const {
    // Rounds up, so that a lone last tile counts as a row: 5 tiles make (5 + 1) / 2 = 3 rows. With
    // tiles 50 high that is 3 * 54 - 4 = 158, as no gap follows the last row.
    const std::size_t rows = (_tiles.size() + TILES_IN_ROW - 1) / TILES_IN_ROW;
    return rows == 0 ? 0 : static_cast<double>(rows) * (_tiles.back()->height() + GAP) - GAP;
}

void FriendList::cullTiles() {
    // The positions read below come from the layout, which has to be brought up to date first.
    _list->validate();
    for (const auto& tile : _tiles) {
        const double top = tile->y() + _list->y();
        tile->setVisible(top <= _list->height() && top + tile->height() >= 0);
    }
}

} // namespace vavar
