/*
 * Binds the events of the board's bus to the commands that handle them, and sets up and tears down
 * the state those commands share. The commands are given this module, and through it they reach
 * the same `model`, `clock` and `delayManager`. The first command is run directly and not by an
 * event. After that a step names the event of the next one, and the tables below decide which
 * class answers it.
 */
#include "gamePrototype/modules/level/LevelConfig.h"

#include "gamePrototype/modules/level/api/Reports.h"
#include "gamePrototype/modules/level/command/CellCommands.h"
#include "gamePrototype/modules/level/command/CheckCounters.h"
#include "gamePrototype/modules/level/command/CreateLevel.h"
#include "gamePrototype/modules/level/command/FindMatches.h"
#include "gamePrototype/modules/level/command/HintMatches.h"
#include "gamePrototype/modules/level/command/ItemActions.h"
#include "gamePrototype/modules/level/command/SetGravity.h"
#include "gamePrototype/modules/level/command/ShuffleItems.h"
#include "gamePrototype/modules/level/command/StartupCommand.h"
#include "gamePrototype/modules/level/command/SuperPhase.h"
#include "gamePrototype/modules/level/command/SwapCell.h"
#include "gamePrototype/modules/level/command/TreeCommands.h"
#include "gamePrototype/modules/level/command/UpdateCommand.h"
#include "gamePrototype/modules/level/command/booster/BoosterCommands.h"
#include "runtime/base/Scheduler.h"

namespace vavar::match3 {

// `delayManager` is handed the clock, so `clock` has to be declared before it in the class:
// members are built in that order.
LevelConfig::LevelConfig(BaseContext& context)
    : BaseConfig(context), clock(&Scheduler::current().frames()), delayManager(context.eventDispatcher(), clock) {}

// Shuts down from the user to the used. The delay manager goes before the clock it was built on,
// and the model goes last because calls waiting on the clock may hold a reference to it, as the
// one set in `FindMatches::revertSwap` does.
void LevelConfig::destroy() {
    delayManager.destroy();
    clock.purge();
    model.dispose();
}

void LevelConfig::initialize() {
    mapSteps();
    mapReports();
    mapCommand<board::UpdateCommand, ModularEvent>(*this, ModularEvent::UPDATE_MODULE);
}

void LevelConfig::runStartupCommand() {
    board::StartupCommand(*this).execute();
}

void LevelConfig::mapSteps() {
    using namespace board;
    mapCommand<CreateLevel, LevelEvent>(*this, LevelEvent::CREATE_LEVEL);
    mapCommand<SwapCell, LevelEvent>(*this, LevelEvent::SWAP_CELL);
    mapCommand<FindMatches, LevelEvent>(*this, LevelEvent::FIND_MATCHES);
    // A match made by a swap and a match of a cascade feed the counters by different rules, so
    // each rule has its own event.
    mapCommand<CheckCountersUser, LevelEvent>(*this, LevelEvent::CHECK_COUNTERS_USER);
    mapCommand<CheckCountersAuto, LevelEvent>(*this, LevelEvent::CHECK_COUNTERS_AUTO);
    mapCommand<CheckCells, LevelEvent>(*this, LevelEvent::CHECK_CELLS);
    mapCommand<ExplodeCountersDestroy, LevelEvent>(*this, LevelEvent::EXPLODE_COUNTERS);
    // `CheckGraders` and `CheckIngredient` return to this step when they have taken something off
    // the board. With nothing to take, the first passes on to the second, and the second to
    // `FIND_MATCHES`.
    mapCommand<SetGravity, LevelEvent>(*this, LevelEvent::SET_GRAVITY);
    mapCommand<CheckGraders, LevelEvent>(*this, LevelEvent::CHECK_GRADERS);
    mapCommand<CheckIngredient, LevelEvent>(*this, LevelEvent::CHECK_INGREDIENT);
    mapCommand<ItemActions, LevelEvent>(*this, LevelEvent::ITEM_ACTIONS);
    mapCommand<CheckTrees, LevelEvent>(*this, LevelEvent::CHECK_TREES);
    mapCommand<TreeItemFly, LevelEvent>(*this, LevelEvent::TREE_ITEM_FLY);
    mapCommand<ColorChange, LevelEvent>(*this, LevelEvent::COLOR_CHANGE);
    mapCommand<Gray, LevelEvent>(*this, LevelEvent::GRAY);
    mapCommand<ShuffleItems, LevelEvent>(*this, LevelEvent::SHUFFLE_ITEMS);
    mapCommand<HintMatches, LevelEvent>(*this, LevelEvent::HINT_MATCHES);
    mapCommand<SuperStart, LevelEvent>(*this, LevelEvent::SUPER_START);
    mapCommand<SetSuperCounter, LevelEvent>(*this, LevelEvent::SET_SUPER_COUNTER);
    mapCommand<AddCounter, LevelEvent>(*this, LevelEvent::ADD_COUNTER);
    mapCommand<AddTurns, LevelEvent>(*this, LevelEvent::ADD_TURNS);
    mapCommand<RemoveItem, LevelEvent>(*this, LevelEvent::BOOSTER_REMOVE_ITEM);
    mapCommand<Magnit, LevelEvent>(*this, LevelEvent::BOOSTER_MAGNIT);
    mapCommand<RemoveLine, LevelEvent>(*this, LevelEvent::BOOSTER_REMOVE_LINE);
}

void LevelConfig::mapReports() {
    using namespace api;
    mapCommand<ApiMove, LevelApiEvent>(*this, LevelApiEvent::MOVE);
    mapCommand<ApiScore, LevelApiEvent>(*this, LevelApiEvent::SCORE);
    mapCommand<ApiTask, LevelApiEvent>(*this, LevelApiEvent::TASK);
    mapCommand<ApiTaskMonster, LevelApiEvent>(*this, LevelApiEvent::TASK_MONSTER);
    mapCommand<ApiSilence, LevelApiEvent>(*this, LevelApiEvent::SILENCE);
    mapCommand<ApiTurns, LevelApiEvent>(*this, LevelApiEvent::TURNS);
    mapCommand<BoosterCancel, LevelApiEvent>(*this, LevelApiEvent::BOOSTER_CANCEL);
}

} // namespace vavar::match3
