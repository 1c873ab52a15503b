#pragma once

#include "core/controllers/AbstractController.h"
#include "runtime/base/Timer.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace vavar {

/// A controller of a piece of the screen. It is constructed whenever its container enters the stage
/// (one frame after its creation, if the container is there already) and destructed when it leaves.
class DisplayObjectController : public AbstractController {
public:
    /// The controller keeps its container until `destroy`; after that it may read as null.
    [[nodiscard]] DisplayObjectContainer* container() const { return _container.get(); }
    [[nodiscard]] bool constructed() const { return _constructed; }

    /// Ends the controller's use: it is destructed if need be, and never constructed again.
    /// An override calls this one.
    virtual void destroy();

protected:
    /// Without a container the controller never constructs.
    DisplayObjectController(IBaseController* baseController, DisplayObjectContainer* container);

    virtual void construct() {}
    virtual void destruct() {}

private:
    void onStageEntry();
    void onStageExit();

    Weak<DisplayObjectContainer> _container;
    Ref<DisplayObjectContainer> _keptContainer;
    /// Apart from the controller's own callbacks, which a subclass may cancel in `destruct`.
    Owner _stageWatch;
    bool _constructed = false;
};

} // namespace vavar
