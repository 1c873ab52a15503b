#pragma once

#include "gamePlatform/display/windows/askfriends/FriendSelectDialog.h"

namespace vavar {

/// The choice of friends to invite. A host that has a selector of its own shows that one, and this
/// dialog then only waits, unseen, for it to close.
class InviteFriendsDialog final : public FriendSelectDialog {
public:
    /// The record's "st1", "st2" and "st3" tell analytics about the occasion.
    explicit InviteFriendsDialog(const Value& statData = {});

private:
    void initLayoutContent() override;
};

} // namespace vavar
