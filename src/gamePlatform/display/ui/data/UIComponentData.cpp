/*
 * Adds clipping, arrangement and rotation to what UIViewData reads. The base must be built first,
 * as these values come from its properties.
 */
#include "gamePlatform/display/ui/data/UIComponentData.h"

#include "runtime/base/Log.h"

namespace vavar {

namespace {

UILayoutArrangeValue arrangementNamed(std::string_view name) {
    using enum UILayoutArrangeValue;
    static constexpr std::pair<std::string_view, UILayoutArrangeValue> NAMES[] = {
        {"vertical", vertical}, {"horizontal", horizontal}, {"rows", rows}, {"columns", columns}, {"anchor", anchor}};
    for (const auto& [known, arrangement] : NAMES) {
        if (known == name) {
            return arrangement;
        }
    }
    // A name that is not in the table means no arrangement.
    return none;
}

} // namespace

UIComponentData::UIComponentData(Value description)
    : UIViewData(std::move(description)),
      clipContent(properties.readBoolean("clipContent")),
      arrange(arrangementNamed(properties.readString("arrange"))),
      rotation(properties.readNumber("rotation", 0)) {
    // Absent content is accepted; content of the wrong kind is only logged, and the object is
    // built all the same.
    if (hasProperty(CONTENT) && !content.input().isArray()) {
        logError("UILayoutData ERROR! content object is not an Array!");
    }
}

} // namespace vavar
