#pragma once

#include "gamePlatform/display/windows/startLevel/AmuletSlot.h"
#include "gamePlatform/display/windows/startLevel/StartLevelDialogBase.h"

#include <deque>

namespace vavar {

class DialogPicture;

/// The start dialog's face: the level's name, stars and goal, and the amulets that go into it.
class StartLevelDialog final : public StartLevelDialogBase {
public:
    explicit StartLevelDialog(UserLevelData* level) : StartLevelDialogBase(level) {}

    /// Run as each dialog opens: work that the level can have done before play is tapped.
    static inline std::function<void()> whileOpen;

    /// Takes the selected amulets along, which starts their cooldowns.
    void play() override;

private:
    void initLayoutContent() override;
    void addLayoutToContainer() override;

    void showStars();
    void showGoal();
    void showBoss();

    void amuletThingsInit();
    void amuletThingsUpdate();
    void addSlot(UIComponent* thing, UserAmuletData* amulet);
    void onSlotPress(AmuletSlot& slot);
    void buyOffCooldown(AmuletSlot& slot);

    /// In the order of the layout. Listeners point at them, so they must not move.
    std::deque<AmuletSlot> _slots;
    Timer _amuletUpdate;
    Ref<DialogPicture> _bossPicture;
};

} // namespace vavar
