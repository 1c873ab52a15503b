#pragma once

#include "gamePlatform/controllers/PlatformController.h"

#include <optional>

namespace vavar {

class UIButtonEvent;

/// Serves every button whose action begins with "open:", wherever it sits.
class UIActionController final : public PlatformController {
public:
    explicit UIActionController(SystemController& system);

private:
    void onButtonPressed(UIButtonEvent& press);
    void open(std::string_view target, const std::optional<std::string>& argument);
};

} // namespace vavar
