/*
 * Fills a `UIManager` with the constructors for the standard type names, so that a description can
 * be turned into an element or a filter.
 */
#include "gamePlatform/ui/DefaultConstructors.h"

#include "gamePlatform/display/ui/managers/UIManager.h"
#include "gamePlatform/display/ui/view/UIButton.h"
#include "gamePlatform/display/ui/view/UIImage.h"
#include "gamePlatform/display/ui/view/UITextField.h"
#include "gamePlatform/ui/UIFactory.h"

namespace vavar {

void DefaultConstructors::registerWith(UIManager& registry) {
    registry.registerConstructor<UIImage>("image");
    registry.registerConstructor<UI9ScaleImage>("image9scale");
    registry.registerConstructor<UITiledImage>("tiledImage");
    registry.registerConstructor<UIAnimation>("animation");
    registry.registerConstructor<UIComponent>("layout");
    registry.registerConstructor<UIButton>("button");
    registry.registerConstructor<UITextField>("textfield");
    // Filters are registered as functions instead of classes, because each of these functions
    // reads the description's settings into the filter that it returns.
    registry.registerConstructor("filterGlow", UIFactory::createGlowFilter);
    registry.registerConstructor("filterShadow", UIFactory::createTextFilterShadow);
    registry.registerConstructor("fragmentColorMatrix", UIFactory::createFragmentColorMatrix);
}

} // namespace vavar
