#pragma once

#include "gamePrototype/balance/LevelNames.h"
#include "models/Store.h"
#include "models/Unit.h"

namespace vavar::match3 {

/// A goal and how far the player has come. `current` may pass `count`.
struct Task final : Unit {
    [[nodiscard]] const FieldTable& fields() const override;
    [[nodiscard]] bool isComplete() const { return current >= count; }

    TasksType type = TasksType::NONE;
    /// The colour of a `MONSTER` goal, otherwise 1.
    int id = 0;
    int count = 0;
    int current = 0;
};

/// Keyed from 1, in the level's order.
using TaskStore = Store<Task>;
using SessionTask = Task;
using SessionTaskStore = TaskStore;

} // namespace vavar::match3
