/*
 * Keeps the mailbox window in step with the player's gifts. Accept buttons hand mail to the mail
 * controller, and the window is redrawn when the gifts report a change or a Facebook sync
 * succeeds. Each redraw starts afresh from the current gifts and connection state and records
 * whether mail was showing. The change handler reads that record to tell a box that has just been
 * emptied from one that was empty before.
 */
#include "gamePlatform/display/windows/mailbox/MailBoxDialog.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/display/windows/mailbox/MailItemRenderer.h"
#include "gamePlatform/utils/translate.h"
#include "mobile/social/FacebookSyncManager.h"
#include "runtime/base/Strings.h"

namespace vavar {

namespace {

constexpr double ROW_GAP = -8;
constexpr double SCROLL_STEP = 200;

} // namespace

UserData* MailBoxDialog::user() {
    return system()->player();
}

MailController* MailBoxDialog::mailController() {
    return GameController::current()->mailController();
}

void MailBoxDialog::initLayoutContent() {
    bindCloseAction();
    layout()->addActionListener("send", {this, [] { mailController()->acceptAll(); }});
    layout()->addActionListener("open:invite", {this, &MailBoxDialog::invite});

    // The list has to exist before the accept listener is added to it and before the first refresh
    // gives it data; until then list() is null.
    createList([] { return make<MailItemRenderer>(); }, ROW_GAP, SCROLL_STEP);
    list()->addEventListener(MailItemRenderer::EVENT_ACCEPT,
                             {this, [](MailAcceptEvent& event) { mailController()->accept(event.mail); }});
    user()->gifts()->addEventListener(Event::CHANGE, {this, &MailBoxDialog::onMailboxChange});
    // The player can connect from here, and must not then be asked to again.
    FacebookSyncManager::instance().BROADCASTER_ON_SYNC_END_SUCCESS.add({this, &MailBoxDialog::refresh});
    refresh();
}

void MailBoxDialog::destruct() {
    cancelCallbacks();
    ListDialog::destruct();
}

void MailBoxDialog::onMailboxChange() {
    // Every check sends a change, also one that finds the box as empty as it was.
    if (_showedMail && user()->gifts()->toArray().empty()) {
        // The flag still stands from the last refresh: true there with no gifts now means that the
        // last mail has just gone.
        close();
    } else {
        refresh();
    }
}

void MailBoxDialog::refresh() {
    // One snapshot feeds the list, the counter and the visibility below, so they can't disagree
    // within a refresh.
    const auto mails = user()->gifts()->toArray();
    const bool connected = FacebookSyncManager::instance().isSynchronized();
    list()->setDataProvider(mails);
    _showedMail = !mails.empty();

    // The rows have an element of this name too, but they lie inside the list, where no search goes.
    layout()->setPlainLabelText("tfAmount",
                                translate("gifts_menu", "new_gifts_counter") + " " + std::to_string(mails.size()));
    setLabelTranslation("noMailTf2", "mail_window", connected ? "no_mail_text_2" : "no_mail_text_2_connect");
    for (const std::string_view name : {"noMailTf1", "noMailTf2", "sadAnimation"}) {
        layout()->setChildVisible(name, mails.empty());
    }
    layout()->setChildVisible("bottomTf", !mails.empty());
    // With mail, the accept button shows, joined by connect while not connected. An empty box
    // offers exactly one of the other two: connect before a sync, invite after it.
    offer("acceptBtn", !mails.empty());
    offer("connectBtn", !connected);
    offer("inviteBtn", connected && mails.empty());
}

void MailBoxDialog::offer(std::string_view buttonPattern, bool offered) {
    for (const auto& element : layout()->children(NamePattern(buttonPattern))) {
        element->setVisible(offered);
        element->setIncludeInLayout(offered);
    }
}

void MailBoxDialog::invite() {
    // Without the custom dialog the request goes out at once, with nobody chosen here, and the
    // mailbox stays open.
    if (!ApplicationProperties::CUSTOM_INVITE_DIALOG()) {
        GameController::current()->friendsController()->sendInvites("");
        return;
    }
    // Owned by the game: a mail check may close the mailbox while the player is still choosing.
    const auto send = [mailbox = Weak<Dialog>(this)](const DialogBindings::UserIds& chosen) {
        // An empty choice sends nothing and leaves the mailbox open.
        if (chosen.empty()) {
            return;
        }
        GameController::current()->friendsController()->sendInvites(join(chosen, ","), {"invite", "direct", "mail"});
        // The weak reference yields nothing if the mailbox has been destroyed meanwhile; the
        // invites have been sent either way.
        if (const auto dialog = mailbox.lock()) {
            dialog->close();
        }
    };
    DialogManager::open(DialogBindings::FRIENDS_SELECT_DIALOG, false, translate("invite_friends_window_game", "title"),
                        translate("buttons", "invite"), translate("invite_friends_window_game", "invite_all"),
                        user()->nonAppFriendsIDs(),
                        Callback<const DialogBindings::UserIds&>{GameController::current(), send});
}

} // namespace vavar
