/*
 * Wires the main module to the rest of the game. Action messages from the other modules' channels
 * are relayed to its own dispatcher, and each Logic name is bound to the command that serves it.
 * Those commands then work on the models held here, while their delayed calls wait on levelClock.
 */
#include "gamePrototype/modules/main/MainConfig.h"

#include "gamePrototype/ProjectRoot.h"
#include "gamePrototype/modules/ModulesMapper.h"
#include "gamePrototype/modules/main/MainCommands.h"
#include "gamePrototype/modules/main/logic/RegimeCommands.h"
#include "gamePrototype/modules/main/logic/SessionCommands.h"
#include "gamePrototype/modules/main/logic/StartCommands.h"
#include "gamePrototype/modules/main/logic/WindowCommands.h"
#include "runtime/base/Scheduler.h"

namespace vavar::match3 {

MainConfig::MainConfig(BaseContext& context)
    : BaseConfig(context),
      moduleManager(context.root(), context.settings()),
      levelClock(&Scheduler::current().frames()) {}

void MainConfig::destroy() {
    // The clock goes first: a star call still waiting on it would write to gameModel through
    // ScriptManager::update.
    levelClock.purge();
    balanceModel.dispose();
    serverModel.dispose();
    gameModel.dispose();
}

void MainConfig::initialize() {
    mapLogicCommands();
    // Goes through all mapped modules, open or not, so one that opens later is already heard.
    for (const ModulesMapper::Entry& other : ModulesMapper::entries()) {
        if (other.name != name()) {
            relay(ModularEvent::ACTION_MODULE, context().root().channel(other.name), context().eventDispatcher());
        }
    }
    mapCommand<direct::ActionCommand, ModularEvent>(*this, ModularEvent::ACTION_MODULE);
}

void MainConfig::runStartupCommand() {
    direct::StartupCommand(*this).execute();
}

// LogicEvent takes its event type from the same nameOf(name), so sender and mapping meet through
// the Logic value alone.
template <class Command>
void MainConfig::mapLogic(Logic name) {
    mapCommand<Command, LogicEvent>(*this, nameOf(name));
}

void MainConfig::mapLogicCommands() {
    using namespace logic;
    mapLogic<UnLoadResource>(Logic::UNLOAD_RESOURCE);
    mapLogic<LoadResource>(Logic::LOAD_RESOURCE);
    mapLogic<ChangeRegime>(Logic::CHANGE_REGIME);
    mapLogic<BoosterCancel>(Logic::BOOSTER_CANCEL);
    mapLogic<LevelMove>(Logic::LEVEL_MOVE);
    mapLogic<LevelScore>(Logic::LEVEL_SCORE);
    mapLogic<LevelTask>(Logic::LEVEL_TASK);
    mapLogic<LevelTaskMonster>(Logic::LEVEL_TASK_MONSTER);
    mapLogic<LevelSilence>(Logic::LEVEL_SILENCE);
    // TestGame and SendLevel are one CloseWindow type, as are SuccessClose and SuccessContinue;
    // only the event name tells them apart.
    mapLogic<TestGame>(Logic::TEST_GAME);
    mapLogic<SendLevel>(Logic::SEND_LEVEL);
    mapLogic<SuccessClose>(Logic::SUCCESS_CLOSE);
    mapLogic<SuccessContinue>(Logic::SUCCESS_CONTINUE);
    mapLogic<StartLevel>(Logic::START_LEVEL);
    mapLogic<RetryLevel>(Logic::RETRY_GAME);
    mapLogic<ResumeLevel>(Logic::RESUME_GAME);
    mapLogic<LoseClose>(Logic::LOSE_CLOSE);
    mapLogic<LevelEnabled>(Logic::LEVEL_ENABLED);
    mapLogic<AddTurnsLevel>(Logic::ADD_TURNS);
}

} // namespace vavar::match3
