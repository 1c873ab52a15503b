#pragma once

#include "gamePlatform/display/ui/view/UIComponent.h"

namespace vavar {

class FriendLeaderboardController;
class LevelPrototypeData;

/// The element that shows how the player and the friends have scored on a level, filled up with
/// friends who do not play yet. It is empty until it has been given its level.
class FriendLeaderboard final : public UIComponent {
public:
    using UIComponent::UIComponent;

    /// Initialises every leaderboard among the direct children of a dialog's layout.
    static void initializeAllIn(const UIComponent& layout, LevelPrototypeData* level);

    /// Throws for null, and the second time.
    void initializeBy(LevelPrototypeData* level);
    /// Whether it is the strip for an upright screen, rather than the list.
    [[nodiscard]] bool isVertical() const;

private:
    void onDispose() override;
    void refresh();

    Ref<LevelPrototypeData> _level;
    Ref<FriendLeaderboardController> _controller;
};

} // namespace vavar
