#pragma once

#include "gamePlatform/managers/LayoutController.h"
#include "runtime/display/Sprite.h"

namespace vavar {

class TrimmedImageLoader;
class UserData;
class UserLevelData;

/// A row of the leaderboard: rank, photo, name and score. A friend who plays can be sent a life from
/// it, and one who does not an invitation.
class TopFriendsItem final : public Sprite {
public:
    static constexpr std::string_view ACTION_SEND_GIFT = "sendGift";
    static constexpr std::string_view ACTION_SEND_INVITE = "sendInvite";

    /// The counter is the rank, from 1.
    TopFriendsItem(std::string_view layoutKey, int counter, UserData* user, UserLevelData* level = nullptr);

    void showLeaderCrown();

    /// The layout's box, which the crown and the buttons may stick out of.
    [[nodiscard]] Rectangle boundsUnder(const Matrix& matrix) const override;

private:
    void onCreate() override;
    void onDispose() override;

    void showTexts();
    void showRole();
    void loadAvatar();
    void placeAvatar();

    void sendGift();
    void sendInvite();
    void onGifted();
    void onInvited();

    int _counter;
    Ref<UserData> _user;
    Ref<UserLevelData> _level;
    Ref<LayoutController> _layout;
    Ref<TrimmedImageLoader> _avatar;
};

} // namespace vavar
