#pragma once

#include "core/controllers/DisplayObjectController.h"
#include "gamePlatform/controllers/core/ComponentControllerInfo.h"

namespace vavar {

class AbstractComponent;

/// Base of the controllers that hold a screen's logic. The screen makes its controller when it
/// first enters the stage, so the first `construct` comes a frame later. `destroy` is reached
/// more than once, and must act only the first time.
class ComponentController : public DisplayObjectController {
public:
    /// Throws without a screen.
    ComponentController(AbstractComponent* component, const ComponentControllerInfo& args);

    /// Null once the screen has gone.
    [[nodiscard]] AbstractComponent* component() const;
    /// Those of the screen's first showing.
    [[nodiscard]] const ComponentControllerInfo& args() const { return _args; }

private:
    ComponentControllerInfo _args;
};

} // namespace vavar
