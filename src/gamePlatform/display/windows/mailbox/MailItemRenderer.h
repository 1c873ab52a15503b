#pragma once

#include "gamePlatform/display/windows/parts/ListRow.h"
#include "gamePlatform/managers/LayoutController.h"

namespace vavar {

class AvatarLoader;
class UserData;
class UserGiftData;

class MailAcceptEvent final : public Event {
public:
    explicit MailAcceptEvent(UserGiftData* mail);

    UserGiftData* mail;
};

/// One mail in the mailbox: who sent it, what it brings or asks for, and a button to accept it.
class MailItemRenderer final : public UIComponent, public ListRow {
public:
    /// Bubbles, as a `MailAcceptEvent`.
    static constexpr std::string_view EVENT_ACCEPT = "mailAccept";

    MailItemRenderer();

    [[nodiscard]] UserGiftData* mail() const { return _mail; }
    [[nodiscard]] UserGiftData* data() const { return _mail; }
    void setData(Object* item) override;
    void setIndex(int index) override;

private:
    void construct() override;
    void onDispose() override;

    void showSender(const UserData& sender);
    void placeAvatar();
    void showAttachment();

    Ref<LayoutController> _layout;
    Ref<UserGiftData> _mail;
    Ref<AvatarLoader> _avatar;
};

} // namespace vavar
