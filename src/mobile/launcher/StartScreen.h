#pragma once

#include "gamePlatform/display/windows/base/LayoutDialog.h"

namespace vavar {

/// The buttons at the foot of the splash: play at once, connect to the social network first, or
/// read why that is worth it.
class StartScreen final : public LayoutDialog {
public:
    explicit StartScreen(Callback<> startGame);

private:
    void initLayoutContent() override;
    void destruct() override;
    void startAndClose();
    void refreshButtons();

    Callback<> _startGame;
};

} // namespace vavar
