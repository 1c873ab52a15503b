#pragma once

#include "gamePlatform/display/windows/base/LayoutDialog.h"

namespace vavar {

/// Reports how a connection went. It never waits in the queue, and only one shows at a time.
class InfoIconDialog final : public LayoutDialog {
public:
    static constexpr std::string_view HEADER_TF_NAME = "tfHeader";
    static constexpr std::string_view MAIN_TF_NAME = "tfInfo";

    /// The context is one of `InfoIconDialogConstants`.
    explicit InfoIconDialog(std::string_view context);

    Dialog* open(bool enqueue = true) override;

private:
    void initLayoutContent() override;
    void showTexts(std::string_view titleKey, std::string_view textKey);

    std::string _context;
};

} // namespace vavar
