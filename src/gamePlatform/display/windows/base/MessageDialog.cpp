/*
 * Fills the layout's labels from texts stored at construction and wires both buttons through one
 * helper. The layout is first touched in initLayoutContent, so the constructor only stores.
 */
#include "gamePlatform/display/windows/base/MessageDialog.h"

namespace vavar {

MessageDialog::MessageDialog(std::string label, std::string acceptLabel, Callback<> accept, std::string cancelLabel,
                             Callback<> cancel)
    : LayoutDialog("messageWindow"),
      _label(std::move(label)),
      _acceptLabel(std::move(acceptLabel)),
      _accept(std::move(accept)),
      _cancelLabel(std::move(cancelLabel)),
      _cancel(std::move(cancel)) {}

void MessageDialog::initLayoutContent() {
    layout()->setLabelText("label", _label);
    layout()->setLabelText("acceptLabel", _acceptLabel);
    layout()->setLabelText("cancelLabel", _cancelLabel);
    answerWith(ACTION_CANCEL, _cancel);
    answerWith(ACTION_ACCEPT, _accept);
}

void MessageDialog::answerWith(std::string_view action, const Callback<>& callback) {
    layout()->addActionListener(action, {this, [this, callback] {
                                             // Closing comes before the callback, so a callback
                                             // that opens another dialog does so after this one
                                             // has been told to close. The lambda keeps its own
                                             // copy of the callback.
                                             close();
                                             callback();
                                         }});
}

} // namespace vavar
