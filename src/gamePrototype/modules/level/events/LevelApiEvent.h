/*
 * Pairs a type string with one flat set of payload fields, which mean something only for the types
 * that fill them. Reports with data come from the factories, while bare signals such as TURNS and
 * BOOSTER_CANCEL are built from the type alone.
 */
#pragma once

#include "gamePrototype/modules/level/model/vo/LogItem.h"
#include "runtime/base/Event.h"

namespace vavar::match3 {

/// Something that the board has to tell the main module.
class LevelApiEvent final : public Event {
public:
    static constexpr std::string_view MOVE = "move";
    static constexpr std::string_view SCORE = "score";
    static constexpr std::string_view TASK = "task";
    static constexpr std::string_view TASK_MONSTER = "taskMonster";
    static constexpr std::string_view SILENCE = "silence";
    static constexpr std::string_view TURNS = "turns";
    static constexpr std::string_view BOOSTER_CANCEL = "boosterCancel";
    static constexpr std::string_view HINT = "hint";
    static constexpr std::string_view ARTIFACT = "artifact";
    static constexpr std::string_view JELLY = "jelly";
    static constexpr std::string_view BOSS = "boss";
    static constexpr std::string_view TARGET_CLEAR = "targetClear";

    explicit LevelApiEvent(std::string_view type) : Event(type) {}

    [[nodiscard]] static LevelApiEvent score(int points, int color);
    [[nodiscard]] static LevelApiEvent task(TasksType type, int id, int amount);
    [[nodiscard]] static LevelApiEvent taskMonster(LogItemStore removed);

    // The two types differ in payload: TASK fills typeTask, id and value, TASK_MONSTER only data.
    [[nodiscard]] bool isGoalReport() const { return type() == TASK || type() == TASK_MONSTER; }

    // The points of a SCORE or the amount of a TASK.
    int value = 0;
    /// The id of the goal, or the colour that scored.
    int id = 0;
    TasksType typeTask = TasksType::NONE;
    LogItemStore data;
};

} // namespace vavar::match3
