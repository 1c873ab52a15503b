#pragma once

#include "gamePrototype/display/ModuleMediator.h"

namespace vavar {
class TouchEvent;
}

namespace vavar::match3 {

class BackgroundView;

/// Shows the picture that the background's model names. A tap on it puts the selected booster back.
class BackgroundMediator final : public ModuleMediator {
public:
    using ModuleMediator::ModuleMediator;

private:
    void initialize() override;
    void showImage();
    void onTouch(TouchEvent& event);

    Ref<BackgroundView> _view;
};

} // namespace vavar::match3
