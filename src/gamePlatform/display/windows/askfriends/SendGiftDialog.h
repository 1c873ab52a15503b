#pragma once

#include "gamePlatform/display/windows/askfriends/FriendGridDialog.h"

namespace vavar {

/// Offers to send friends a free gift: toads the first time, lives the second, and then never again.
/// Only a web build opens it.
class SendGiftDialog final : public FriendGridDialog {
public:
    SendGiftDialog() : FriendGridDialog("layout^sendGiftWindow") {}

private:
    void initLayoutContent() override;
    void send(std::string_view giftType);
};

} // namespace vavar
