#pragma once

#include "gamePlatform/display/windows/parts/ListDialog.h"

namespace vavar {

class MailController;
class UserData;

/// Lists the player's mail, to be accepted one by one or all at once, and closes when the last has gone.
/// Opened empty, it suggests connecting or inviting friends, and stays until the player closes it:
/// a mail check that finds the box still empty changes nothing, and one that brings mail shows it.
class MailBoxDialog final : public ListDialog {
public:
    MailBoxDialog() : ListDialog("layout^mailboxWindow") {}

    [[nodiscard]] static UserData* user();
    [[nodiscard]] static MailController* mailController();

private:
    void initLayoutContent() override;
    void destruct() override;

    void onMailboxChange();
    void refresh();
    /// A hidden button gives up its room, so that the others stay centred.
    void offer(std::string_view buttonPattern, bool offered);
    void invite();

    /// The list showed mail when it was last filled.
    bool _showedMail = false;
};

} // namespace vavar
