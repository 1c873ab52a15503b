#pragma once

#include "gamePlatform/display/windows/askfriends/FriendGridDialog.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"

namespace vavar {

class TapGesture;

/// Lets the player choose among friends, with a search field and a box that ticks them all. The
/// opener gives it its words and hears the choice.
class FriendSelectDialog : public FriendGridDialog {
public:
    using UserIds = DialogBindings::UserIds;
    using Action = Callback<const UserIds&>;

    static constexpr std::size_t FRIENDS_MAX_COUNT = 50;

    FriendSelectDialog(std::string headerText, std::string actionText, std::string allText, UserIds ids,
                       Action action = {});

protected:
    void initLayoutContent() override;

private:
    void bindSelectAll();
    void fillGrid(const std::string& filter);
    void onSelect() override;
    void selectAll(bool all);
    void complete();

    std::string _headerText;
    std::string _actionText;
    std::string _allText;
    UserIds _ids;
    Action _action;
    /// What the grid was last filled for.
    std::optional<std::string> _filter;
    bool _allSelected = true;
    Ref<TapGesture> _checkboxTap;
};

} // namespace vavar
