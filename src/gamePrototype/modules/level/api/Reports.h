#pragma once

#include "gamePrototype/base/BaseCommand.h"
#include "gamePrototype/modules/level/LevelConfig.h"

// The commands that turn the board's report events into messages to the main module.
namespace vavar::match3::api {

class Report : public BaseCommand {
public:
    Report(LevelConfig& module, const LevelApiEvent& report) : BaseCommand(module), level(module), event(report) {}

protected:
    LevelConfig& level;
    const LevelApiEvent& event;
};

class ApiMove final : public Report {
public:
    using Report::Report;

    void execute() override { action(ModularData::forLogic(Logic::LEVEL_MOVE).setValue(event.value)); }
};

class ApiScore final : public Report {
public:
    using Report::Report;

    void execute() override {
        action(ModularData::forLogic(Logic::LEVEL_SCORE).setValue(event.value).setGraphicID(event.id));
    }
};

class ApiTask final : public Report {
public:
    using Report::Report;

    void execute() override {
        action(ModularData::forLogic(Logic::LEVEL_TASK)
                   .setType(nameOf(event.typeTask))
                   .setValue(event.value)
                   .setItemId(event.id));
    }
};

class ApiTaskMonster final : public Report {
public:
    using Report::Report;

    void execute() override { action(ModularData::forLogic(Logic::LEVEL_TASK_MONSTER).setModuleData(event.data)); }
};

class ApiSilence final : public Report {
public:
    using Report::Report;

    // A goal that is still flying to its icon must count before the level is judged.
    void execute() override {
        level.delayManager.deliverGoalReports();
        action(ModularData::forLogic(Logic::LEVEL_SILENCE));
    }
};

using ApiTurns = SendLogic<Logic::ADD_TURNS>;
using BoosterCancel = SendLogic<Logic::BOOSTER_CANCEL>;

} // namespace vavar::match3::api
