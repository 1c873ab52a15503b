#pragma once

#include "gamePrototype/base/BaseConfig.h"
#include "gamePrototype/modules/level/model/LevelModel.h"
#include "gamePrototype/modules/level/service/DelayManager.h"

namespace vavar::match3 {

/// The board module. Every step of the board is a command, run by a `LevelEvent` on the bus, that
/// starts the next step at once or through the timers. Its view replays `model.logger` and sends the
/// player's input as events.
class LevelConfig final : public BaseConfig {
public:
    explicit LevelConfig(BaseContext& context);

    void destroy() override;

    LevelModel model;
    /// For the board's tweens and delayed calls; it is purged when the module closes.
    FrameClock clock;
    DelayManager delayManager;

private:
    void initialize() override;
    void runStartupCommand() override;
    void mapSteps();
    void mapReports();
};

} // namespace vavar::match3
