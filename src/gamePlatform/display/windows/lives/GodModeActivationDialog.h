#pragma once

#include "gamePlatform/display/windows/base/LayoutDialog.h"

namespace vavar {

class DialogPicture;
class TouchEvent;

/// Announces a period of unlimited lives that has just begun or grown. A touch anywhere on it
/// closes it.
class GodModeActivationDialog final : public LayoutDialog {
public:
    explicit GodModeActivationDialog(int seconds) : LayoutDialog("godModeShowoff"), _seconds(seconds) {}

    void close() override;

private:
    void initLayoutContent() override;
    void onTouch(TouchEvent& event);
    void releasePreloader();

    int _seconds;
    Ref<DialogPicture> _picture;
    bool _holdsPreloader = false;
};

} // namespace vavar
