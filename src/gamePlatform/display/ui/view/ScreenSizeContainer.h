#pragma once

#include "gamePlatform/display/ui/view/UIComponent.h"

namespace vavar {

/// Covers the visible screen from when it first enters the stage, and places its children by their
/// alignment.
class ScreenSizeContainer : public UIComponent {
public:
    ScreenSizeContainer() = default;

    /// Makes the whole area catch touches.
    void makeTouchable();

protected:
    void onCreate() override;
    virtual void init();
    virtual void align();

private:
    void onAddedToStage();

    bool _initialised = false;
};

} // namespace vavar
