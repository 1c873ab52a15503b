#pragma once

#include "gamePlatform/display/ui/view/UIComponent.h"

namespace vavar {

class FriendPanel;
class FriendPanelEvent;
class TransformGesture;
class UserData;

/// A grid of friends, two to a row, that scrolls by finger and of which any number can be ticked.
class FriendList final : public UIComponent {
public:
    using Users = std::vector<Ref<UserData>>;

    /// Sent when a tile has changed the selection, but not when code has.
    static constexpr std::string_view SELECT = "select";

    using UIComponent::UIComponent;

    [[nodiscard]] const Users& users() const { return _users; }
    void setUsers(Users users);

    [[nodiscard]] const Users& selection() const { return _selection; }
    void setSelection(Users selection);

    /// A positive shift moves the tiles down, and so shows earlier rows.
    void scroll(double shift);

private:
    void construct() override;
    void onPan();
    void onTileSelect(FriendPanelEvent& event);
    [[nodiscard]] double fullHeight() const;
    void cullTiles();

    Users _users;
    Users _selection;
    Ref<UIComponent> _list;
    std::vector<Ref<FriendPanel>> _tiles;
    Ref<TransformGesture> _pan;
};

} // namespace vavar
