/*
 * Fills the block for an offered booster, or hides it.
 */
#include "gamePlatform/display/windows/level/offeredBooster.h"

#include "gamePlatform/managers/LayoutController.h"
#include "gamePlatform/ui/UIFactory.h"

namespace vavar {

void showOfferedBooster(LayoutController& layout, const std::optional<std::string>& booster, std::string_view align) {
    // Set before the early return, so a missing booster hides the block even though nothing else
    // is done.
    layout.setChildVisible("getBooster", booster.has_value());
    const UIComponent* block = layout.child("getBooster");
    UIComponent* placeholder = block ? block->child("placeholder") : nullptr;
    if (!booster || !placeholder) {
        return;
    }
    const Value aligned = UIFactory::properties({{"align", align}});
    // The element's key is built from the booster, so "X" looks for "E_boosterX"; if none is
    // created, the placeholder stays empty.
    if (const auto picture = UIFactory::inst().createViewElement("E_booster" + *booster, aligned)) {
        placeholder->addChild(picture);
    }
}

} // namespace vavar
