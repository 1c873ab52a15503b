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

    void fillList(const std::vector<LeaderboardEntry>& items);
    void fillStrip(const std::vector<LeaderboardEntry>& items);
    TopFriendsItem* addRow(std::string_view layoutKey, const LeaderboardEntry& entry);
    void cullRows();

    Ref<LayoutController> _controller;
    bool _isVertical;
    /// Gone once the leaderboard has left the stage.
    Ref<ScrollContainer> _scroller;
    int _gap = 0;
    int _topOffset = 0;
    std::vector<Ref<TopFriendsItem>> _rows;
};

} // namespace vavar
