#pragma once

#include "gamePlatform/CustomizationController.h"
#include "gamePlatform/display/windows/base/Dialog.h"

namespace vavar {

/// Shows the dialogs: a stack of open ones, whose top is active and has the one shade under it,
/// and a queue that is served only while the stack is empty. Dialogs are named by the keys of
/// `DialogBindings`, so that nobody who opens one needs to know its class.
class DialogManager {
public:
    /// Null, and nothing shown, for a key that is not bound.
    template <class... Args, class... Given>
    static Ref<Dialog> open(DialogKey<Args...> key, bool enqueue = false, Given&&... params) {
        Ref<Dialog> dialog = init(key, std::forward<Given>(params)...);
        if (dialog) {
            dialog->open(enqueue);
        }
        return dialog;
    }

    /// Makes the dialog without opening it, for a caller that wants to listen to it first.
    template <class... Args, class... Given>
    [[nodiscard]] static Ref<Dialog> init(DialogKey<Args...> key, Given&&... params) {
        return named(CustomizationController::initDialog(key, std::forward<Given>(params)...), key);
    }

    /// These three pass over the dialogs that are only queued.
    static void closeAllDialogsByClass(std::string_view key);
    [[nodiscard]] static bool isDialogOpen(std::string_view key);
    [[nodiscard]] static bool hasOpenedInstance(const Dialog& dialog);
    /// On screen, among the open dialogs; one that only waits in the queue is not.
    [[nodiscard]] static bool isOpened(const Dialog& dialog);
    /// Nothing open and nothing queued.
    [[nodiscard]] static bool isEmpty();

    [[nodiscard]] static IBaseController* defaultBaseController();
    static void setDefaultBaseController(IBaseController* controller);
    [[nodiscard]] static DisplayObjectContainer* defaultContainer();
    static void setDefaultContainer(DisplayObjectContainer* container);

    /// Drops every dialog, open or queued, without asking it or telling anybody.
    static void discardAll();

    // For `Dialog`.
    static void openDialog(Dialog* dialog, bool enqueue);
    static void close(Dialog* dialog);
    [[nodiscard]] static bool isActive(const Dialog* dialog);

private:
    static Ref<Dialog> named(Ref<Dialog> dialog, std::string_view key);
    static void display(Dialog* dialog);
};

} // namespace vavar
