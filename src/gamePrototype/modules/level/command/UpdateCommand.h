#pragma once

#include "gamePrototype/base/BaseCommand.h"
#include "gamePrototype/modules/level/LevelConfig.h"

namespace vavar::match3::board {

/// Applies what the main module has decided: a won star, a booster, the super phase, the end or
/// the resumption of the level.
class UpdateCommand final : public BaseCommand {
public:
    UpdateCommand(LevelConfig& module, const ModularEvent& event)
        : BaseCommand(module),
          _level(module),
          _model(module.model),
          _data(std::get<LevelModuleData>(event.data.moduleData)) {}

    void execute() override;

private:
    void startWaveIfDue();
    void applyInstantBooster();
    void applyPlaying();
    void dispatch(std::string_view step) { dispatchForChannel(Modules::NONE, LevelEvent(step)); }

    LevelConfig& _level;
    LevelModel& _model;
    const LevelModuleData& _data;
};

} // namespace vavar::match3::board
