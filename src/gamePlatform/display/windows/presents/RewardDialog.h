#pragma once

#include "gamePlatform/display/windows/presents/RewardDialogBase.h"

namespace vavar {

class UserGiftData;

/// Shows a reward that came by mail, and that the mail controller has credited. One for a quest can be
/// shared as a story.
class RewardDialog final : public RewardDialogBase {
public:
    explicit RewardDialog(UserGiftData* gift);

private:
    void describeGift(const UserGiftData& gift);
    void onShare() override;
    void onClose() override;
    void postStoryAfterRefresh(bool isExplicit) const;

    int _questId;
};

} // namespace vavar
