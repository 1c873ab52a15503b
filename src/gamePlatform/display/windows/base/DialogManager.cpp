/*
 * Keeps the dialogs in one file-wide state: a stack, a queue and a single shade. openDialog()
 * either queues a dialog or pushes and displays it; close() takes it down, promotes the first
 * waiting one if the stack is now empty, and displays whatever is on top. The default controller
 * and layer must be set beforehand, since Dialog's constructor reads the first and display() adds
 * to the second.
 */
#include "gamePlatform/display/windows/base/DialogManager.h"

#include "gamePlatform/display/screen/ScreenSizeShadow.h"

#include <algorithm>

namespace vavar {
namespace {

using Dialogs = std::vector<Ref<Dialog>>;

struct State {
    IBaseController* baseController = nullptr;
    DisplayObjectContainer* layer = nullptr;
    Dialogs opened;
    Dialogs queue;
    Ref<ScreenSizeShadow> shade;
};

State state;

bool removeFrom(Dialogs& dialogs, const Dialog* dialog) {
    return std::erase_if(dialogs, [dialog](const Dialog* other) { return other == dialog; }) > 0;
}

Dialogs openedOfClass(const std::type_info* type) {
    Dialogs found;
    std::ranges::copy_if(state.opened, std::back_inserter(found),
                         [type](const Dialog* dialog) { return type && typeid(*dialog) == *type; });
    return found;
}

void dismantle(Dialog& dialog) {
    if (state.shade) {
        state.shade->removeFromParent();
    }
    dialog.container()->dispose();
    dialog.destroy();
}

} // namespace

void DialogManager::closeAllDialogsByClass(std::string_view key) {
    for (const Ref<Dialog>& dialog : openedOfClass(CustomizationController::getCustomizationClass(key))) {
        dialog->close();
    }
}

bool DialogManager::isDialogOpen(std::string_view key) {
    return !openedOfClass(CustomizationController::getCustomizationClass(key)).empty();
}

bool DialogManager::hasOpenedInstance(const Dialog& dialog) {
    return !openedOfClass(&typeid(dialog)).empty();
}

bool DialogManager::isOpened(const Dialog& dialog) {
    return std::ranges::any_of(state.opened, [&dialog](const Dialog* other) { return other == &dialog; });
}

bool DialogManager::isEmpty() {
    return state.opened.empty() && state.queue.empty();
}

IBaseController* DialogManager::defaultBaseController() {
    return state.baseController;
}

void DialogManager::setDefaultBaseController(IBaseController* controller) {
    state.baseController = controller;
}

DisplayObjectContainer* DialogManager::defaultContainer() {
    return state.layer;
}

void DialogManager::setDefaultContainer(DisplayObjectContainer* container) {
    state.layer = container;
}

void DialogManager::discardAll() {
    state.queue.clear();
    // The stack is emptied before the dialogs are dismantled, so if one calls close() meanwhile,
    // it is no longer found and close() returns at once.
    for (const Ref<Dialog>& dialog : std::exchange(state.opened, {})) {
        dismantle(*dialog);
    }
    state.shade.reset();
}

void DialogManager::openDialog(Dialog* dialog, bool enqueue) {
    const Ref kept(dialog);
    if (enqueue && !state.opened.empty()) {
        state.queue.push_back(kept);
        return;
    }
    // Pushed before it is displayed, because a dialog may close itself while being built, and
    // close() dismantles only what it finds in the stack.
    state.opened.push_back(kept);
    display(dialog);
    dialog->dispatchEventWith(Dialog::OPEN);
}

void DialogManager::close(Dialog* dialog) {
    const Ref kept(dialog);
    // A dialog still waiting is just dropped, with no CLOSE event; one found in neither list, as
    // on a second close(), is left alone.
    if (removeFrom(state.queue, dialog) || !removeFrom(state.opened, dialog)) {
        return;
    }
    dismantle(*dialog);
    // With A open and B and C queued, closing A leaves B open and C queued.
    if (state.opened.empty() && !state.queue.empty()) {
        state.opened.push_back(state.queue.front());
        state.queue.erase(state.queue.begin());
    }
    if (!state.opened.empty()) {
        // Needed for an uncovered older dialog too: dismantle() took the shade away, and this puts
        // it back.
        display(state.opened.back());
    }
    dialog->dispatchEventWith(Dialog::CLOSE);
}

bool DialogManager::isActive(const Dialog* dialog) {
    return !state.opened.empty() && state.opened.back() == dialog;
}

Ref<Dialog> DialogManager::named(Ref<Dialog> dialog, std::string_view key) {
    if (dialog) {
        dialog->container()->setName(std::string(key));
    }
    return dialog;
}

void DialogManager::display(Dialog* dialog) {
    const Ref kept(dialog);
    if (dialog->needShadow()) {
        if (!state.shade) {
            state.shade = make<ScreenSizeShadow>();
        }
        state.layer->addChild(state.shade);
    }
    try {
        state.layer->addChild(dialog->container());
    } catch (...) {
        // A dialog that could not be built has no button to take its shade away.
        close(dialog);
        throw;
    }
}

} // namespace vavar
