/*
 * Ties a controller to its screen: construction fails with a `DataError` when the screen is
 * missing, and `component` hands the base's container back as the screen type.
 */
#include "gamePlatform/controllers/core/ComponentController.h"

#include "core/data/DataError.h"
#include "gamePlatform/display/components/AbstractComponent.h"

namespace vavar {

ComponentController::ComponentController(AbstractComponent* component, const ComponentControllerInfo& args)
    : DisplayObjectController(args.baseController, component), _args(args) {
    if (!component) {
        throw DataError(DataError::Code::missingArgument, "component");
    }
}

AbstractComponent* ComponentController::component() const {
    return static_cast<AbstractComponent*>(container());
}

} // namespace vavar
