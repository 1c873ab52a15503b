#pragma once

#include "gamePlatform/display/ui/data/UIComponentData.h"

namespace vavar {

/// The settings of a button. A state's key and content describe its view; an empty key means that
/// it has none of its own.
class UIButtonData final : public UIComponentData {
public:
    explicit UIButtonData(Value description);

    std::string viewUpKey;
    std::string viewOverKey;
    std::string viewPressedKey;
    std::string viewDisabledKey;
    Value viewUpContent;
    Value viewOverContent;
    Value viewPressedContent;
    Value viewDisabledContent;

    std::string soundUpKey;
    std::string soundOverKey;
    std::string soundPressedKey;
    std::string soundDisabledKey;

    std::string action;
    std::string text;
    /// For buttons whose holder shows and hides with them.
    bool inHolder;
};

} // namespace vavar
