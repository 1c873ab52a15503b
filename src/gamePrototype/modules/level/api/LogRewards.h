#pragma once

#include "gamePrototype/modules/level/events/LevelApiEvent.h"
#include "gamePrototype/modules/level/model/LevelModel.h"
#include "runtime/base/Clock.h"

// What a log is worth. The board is read as it stands after the log's change.
namespace vavar::match3::api {

/// A goal's progress, and how long its piece takes to reach the goal panel.
struct GoalReport {
    Seconds delay;
    LevelApiEvent event;
};

[[nodiscard]] LevelApiEvent scoreReport(const LevelModel& model, const Log& log);
[[nodiscard]] std::vector<GoalReport> goalReports(const LevelModel& model, const Log& log);

} // namespace vavar::match3::api
