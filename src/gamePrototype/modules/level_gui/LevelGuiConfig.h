#pragma once

#include "gamePrototype/base/BaseConfig.h"
#include "gamePrototype/modules/level_gui/LevelGuiModel.h"

namespace vavar::match3 {

/// The HUD module. Its view watches the model and dispatches `LevelGuiApiEvent`s on the bus.
class LevelGuiConfig final : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    void destroy() override { model.dispose(); }

    LevelGuiModel model;

private:
    void initialize() override;
    void runStartupCommand() override;
};

} // namespace vavar::match3
