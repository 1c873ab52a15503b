#pragma once

#include "gamePlatform/display/ui/view/UIButton.h"

namespace vavar {

class SidebarButtonArrow;

/// A button at the side of the map for quests, quests in other games, or free coins; its action
/// says which. It shows only while there is something behind it, and an arrow tells of news.
class MapInterfaceSidebarButton final : public UIButton {
public:
    using UIButton::UIButton;

private:
    void construct() override;
    void refresh();
    void setShown(bool shown);
    void trackPress();
    /// What its "open:" action opens.
    [[nodiscard]] std::string_view target() const;

    Ref<SidebarButtonArrow> _arrow;
};

} // namespace vavar
