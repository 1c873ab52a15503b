#pragma once

#include "gamePlatform/controllers/core/ComponentController.h"
#include "runtime/base/Timer.h"

namespace vavar {

/// Keeps the lives and the mail counter of the map's overlay up to date, and serves its requests.
class MapInterfaceController final : public ComponentController {
public:
    static constexpr std::string_view TIMER_SEPARATOR = ":";

    /// "0:59", "30:00" or "1:02:05".
    [[nodiscard]] static std::string lifeCountdown(int seconds);

    using ComponentController::ComponentController;

private:
    void construct() override;
    void destruct() override;
    void update();

    Timer _tweenDelay;
};

} // namespace vavar
