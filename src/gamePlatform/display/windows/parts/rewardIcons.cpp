/*
 * Switches a row's icons by the value of one config property.
 */
#include "gamePlatform/display/windows/parts/rewardIcons.h"

#include "gamePlatform/display/ui/view/UIComponent.h"

namespace vavar {

void showIconsBy(const UIComponent& row, std::string_view property,
                 const std::function<bool(const std::string&)>& test) {
    for (const auto& icon : row.childrenByReg(NamePattern("img"))) {
        // Icons without the property keep their visibility, so calls for different properties can
        // follow each other on one row.
        if (const UIData& properties = icon->config()->properties; properties.hasProperty(property)) {
            icon->setVisible(test(properties.readString(property)));
        }
    }
}

} // namespace vavar
