/*
 * Turns presses of UI buttons into opened dialogs. The constructor listens on the system's
 * container, so a press is handled here once its event reaches that container, and the button
 * needs no link to this class. onButtonPressed() splits the event's data into fields, and open()
 * picks the branch from the target field. No state is kept between presses.
 */
#include "gamePlatform/controllers/UIActionController.h"

#include "gamePlatform/controllers/SystemController.h"
#include "gamePlatform/display/ui/UIActionTypes.h"
#include "gamePlatform/display/ui/view/UIButtonEvent.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "runtime/app/Host.h"
#include "runtime/base/Strings.h"

namespace vavar {

UIActionController::UIActionController(SystemController& system) : PlatformController(system) {
    system.container()->addEventListener(UIButtonEvent::UI_BUTTON_PRESSED,
                                         {this, &UIActionController::onButtonPressed});
}

void UIActionController::onButtonPressed(UIButtonEvent& press) {
    // The fields are the verb, the target and an optional argument; those after the third are
    // ignored. Data with a single field, or with another verb, has no effect here.
    const std::vector<std::string> fields = split(press.data, UIActionTypes::SEPARATOR);
    if (fields.size() > 1 && fields[0] == UIActionTypes::ACTION_OPEN_DIALOG) {
        open(fields[1], fields.size() > 2 ? std::optional(fields[2]) : std::nullopt);
    }
}

// A target that matches no branch is dropped silently.
void UIActionController::open(std::string_view target, const std::optional<std::string>& argument) {
    using namespace UIActionTypes;
    if (target == TARGET_INVITE_FRIENDS) {
        DialogManager::open(DialogBindings::INVITE_FRIENDS_DIALOG);
    } else if (target == TARGET_BANK && argument) {
        // Tested before the plain bank branch, which would otherwise match first and lose the
        // argument.
        DialogManager::open(DialogBindings::BANK_DIALOG, false, *argument);
    } else if (target == TARGET_BANK) {
        DialogManager::open(DialogBindings::BANK_DIALOG);
    } else if (target == TARGET_LIVES) {
        DialogManager::open(DialogBindings::GET_MORE_LIVES_DIALOG);
    } else if (target == TARGET_SALE) {
        DialogManager::open(DialogBindings::OFFER_DIALOG);
    } else if (target == TARGET_MAIL) {
        DialogManager::open(DialogBindings::MAILBOX_DIALOG);
    } else if (target == TARGET_MOTIVATION) {
        DialogManager::open(DialogBindings::FACEBOOK_SYNC_MOTIVATION_DIALOG);
    } else if (target == TARGET_MODULE) {
        // This target goes to the add-on modules instead of DialogManager, with an empty string
        // when the press carried no argument.
        system().additionalModulesController()->openDialog(argument.value_or(""));
    } else if (target == TARGET_QUEST) {
        DialogManager::open(DialogBindings::QUESTS_DIALOG, true, "quests");
    } else if (target == TARGET_CROSS_QUEST) {
        DialogManager::open(DialogBindings::QUESTS_DIALOG, true, "crossQuests");
    } else if (target == TARGET_TRIAL_PAY) {
        social().showFreeCreditOffers(player().levels()->amount());
        Host::current().setFullScreen(false);
    }
}

} // namespace vavar
