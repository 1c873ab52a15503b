#pragma once

#include "gamePlatform/display/windows/parts/ListRow.h"
#include "gamePlatform/managers/LayoutController.h"

namespace vavar {

class AvatarLoader;
class TapGesture;
class UserQuestData;

/// One quest in the list: running with its progress, completed with a button to claim it, or rewarded.
/// It follows its quest's changes. One that is played in another game leads there.
class QuestItemRenderer final : public UIComponent, public ListRow {
public:
    [[nodiscard]] UserQuestData* data() const { return _quest; }
    void setData(Object* item) override;

private:
    void rebuild();
    void update();
    void showState();
    void showCharacter();
    void showReward();
    void showProgress();
    void claim();
    void moveToGame();

    Ref<UserQuestData> _quest;
    Ref<LayoutController> _controller;
    /// Which of the two layouts that is.
    bool _isCrossQuest = false;
    Ref<AvatarLoader> _icon;
    Ref<TapGesture> _tap;
};

} // namespace vavar
