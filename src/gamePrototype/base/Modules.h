#pragma once

#include "models/EnumNames.h"

// The names that messages between modules are made of. Each `NONE` is the empty name.
namespace vavar::match3 {

/// The last four are reserved and have no module.
enum class Modules { NONE, MAIN, LEVEL, LEVEL_GUI, BACKGROUND, PRELOADER, SUCCESS_WIN, LOSE_WIN, EDITOR };
constexpr std::size_t MODULE_COUNT = static_cast<std::size_t>(Modules::EDITOR) + 1;
[[nodiscard]] EnumNames namesOf(Modules);

enum class Actions { NONE, OPEN, CLOSE, UPDATE, LOGIC, INIT, SELECT };
[[nodiscard]] EnumNames namesOf(Actions);

/// The logic commands of the main module.
enum class Logic {
    NONE,
    UNLOAD_RESOURCE,
    LOAD_RESOURCE,
    CHANGE_REGIME,
    BOOSTER_CANCEL,
    LEVEL_MOVE,
    LEVEL_SCORE,
    LEVEL_TASK,
    LEVEL_TASK_MONSTER,
    LEVEL_SILENCE,
    TEST_GAME,
    SEND_LEVEL,
    SUCCESS_CLOSE,
    SUCCESS_CONTINUE,
    START_LEVEL,
    RETRY_GAME,
    RESUME_GAME,
    LOSE_CLOSE,
    LEVEL_ENABLED,
    ADD_TURNS,
};
[[nodiscard]] EnumNames namesOf(Logic);

} // namespace vavar::match3
