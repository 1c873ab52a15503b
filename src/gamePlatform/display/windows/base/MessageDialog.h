#pragma once

#include "gamePlatform/display/windows/base/LayoutDialog.h"

namespace vavar {

/// The plain message box: one text and up to two buttons. Either button closes it and then calls
/// its callback.
class MessageDialog final : public LayoutDialog {
public:
    static constexpr std::string_view ACTION_ACCEPT = "accept";
    static constexpr std::string_view ACTION_CANCEL = "cancel";

    explicit MessageDialog(std::string label = {}, std::string acceptLabel = {}, Callback<> accept = {},
                           std::string cancelLabel = {}, Callback<> cancel = {});

private:
    void initLayoutContent() override;
    void answerWith(std::string_view action, const Callback<>& callback);

    std::string _label;
    std::string _acceptLabel;
    Callback<> _accept;
    std::string _cancelLabel;
    Callback<> _cancel;
};

} // namespace vavar
