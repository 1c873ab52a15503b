#pragma once

#include "gamePrototype/modules/main/model/Task.h"
#include "runtime/base/Object.h"

#include <map>

namespace vavar {
class DisplayObjectContainer;
class UIComponent;
} // namespace vavar

namespace vavar::match3 {

/// One copy of a level's goals: an icon and a count for each, side by side in a container.
class GoalPanel {
public:
    /// A column, a row, and a row around the origin without a panel behind it.
    enum class Place { landscape, portrait, dialog };

    /// Disposes whatever the container held.
    GoalPanel(DisplayObjectContainer& container, Place place, const TaskStore& tasks);

    /// True if a goal has been reached since the last time.
    bool update(const TaskStore& tasks);
    /// Lets the goal's icon jump, as a piece lands on it.
    void bump(TasksType type, int id);

private:
    using GoalKey = std::pair<TasksType, int>;

    std::map<GoalKey, Ref<UIComponent>> _widgets;
};

} // namespace vavar::match3
