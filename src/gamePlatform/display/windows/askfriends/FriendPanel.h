#pragma once

#include "gamePlatform/display/ui/view/UIComponent.h"

namespace vavar {

class TapGesture;
class TrimmedImageLoader;
class UserData;

class FriendPanelEvent final : public Event {
public:
    explicit FriendPanelEvent(UserData* user);

    UserData* user;
};

/// A tile with a friend's photo and name, which a tap ticks and unticks.
class FriendPanel final : public UIComponent {
public:
    /// Sent as a `FriendPanelEvent` when `isSelected` changes.
    static constexpr std::string_view SELECT = "select";

    using UIComponent::UIComponent;

    [[nodiscard]] UserData* user() const { return _user; }
    /// Another user starts unticked, without an event.
    void setUser(UserData* user);

    [[nodiscard]] bool isSelected() const { return _isSelected; }
    void setIsSelected(bool selected);

    /// Also goes by "friend_" and the user's id.
    void describe(Description& description) const override;

private:
    void construct() override;
    void showAvatar();
    void showMark();

    Ref<UserData> _user;
    bool _isSelected = false;
    Ref<TrimmedImageLoader> _avatar;
    Ref<TapGesture> _tap;
};

} // namespace vavar
