#pragma once

#include "gamePlatform/display/gui/leaderboard/LeaderboardEntry.h"
#include "gamePlatform/managers/LayoutController.h"

namespace vavar {

class FriendLeaderboard;
class ScrollContainer;
class TopFriendsItem;

/// Fills a leaderboard with rows: all of them in a scrolling list, or the first three in a strip. It
/// also offers to connect for as long as the player has not, and to invite friends after that.
class FriendLeaderboardController final : public Object {
public:
    explicit FriendLeaderboardController(FriendLeaderboard* view);

    [[nodiscard]] LayoutController* controller() const { return _controller; }
    /// Replaces the rows with these entries, best first.
    void setItems(std::vector<LeaderboardEntry> items);
    void destroy() { cancelCallbacks(); }

private:
    void onCreate() override;
    void slideIn();
    void createScroller();
    void scrollBy(double shift);
    void dropScroller();
    void switchButtons();

    void fillList(std::vector<LeaderboardEntry> items);
    void fillStrip(const std::vector<LeaderboardEntry>& items);
    Ref<TopFriendsItem> makeRow(std::string_view layoutKey, std::size_t index, const LeaderboardEntry& entry);
    /// Makes the list's rows that come into view and drops those that leave it.
    void cullRows();
    void showListRow(std::size_t index);
    void fadeIn(TopFriendsItem& row, std::size_t index);

    Ref<LayoutController> _controller;
    bool _isVertical;
    /// Gone once the leaderboard has left the stage.
    Ref<ScrollContainer> _scroller;
    int _gap = 0;
    int _topOffset = 0;
    /// The strip's rows, or the list's by rank, null where a row is out of view.
    std::vector<Ref<TopFriendsItem>> _rows;
    /// The list's entries, in rank order.
    std::vector<LeaderboardEntry> _entries;
    double _rowHeight = 0;
    /// The frame in which the list got its entries.
    std::int64_t _filledAt = 0;
    bool _culling = false;
    /// Marks where the list ends, for the scroller, which is as high as its children reach.
    Ref<DisplayObject> _listEnd;
};

} // namespace vavar
