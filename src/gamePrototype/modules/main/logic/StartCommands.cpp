/*
 * Takes the module from loading to a running level. Loading is a chain of callbacks: the
 * configuration arrives and is applied, the effects load, and only then does the facade report
 * that it is loaded. Starting a level fills the balance from the level file and copies what play
 * needs into the session.
 */
#include "gamePrototype/modules/main/logic/StartCommands.h"

#include "gamePrototype/balance/BalanceUtils.h"
#include "gamePrototype/settings/Settings.h"

namespace vavar::match3::logic {
namespace {

void finishLoading(MainConfig& main) {
    main.balanceModel.currentLevel();
    main.gameModel.session.level_id = BalanceModel::CURRENT_LEVEL;
    main.context().root().loaded();
}

void onConfigLoaded(MainConfig& main, const Value& config) {
    applySettings(config);
    main.context().root().resources()->loadEffects({&main.context(), [&main] { finishLoading(main); }});
}

} // namespace

// The answers belong to the context, so those of a load that was abandoned are never heard.
void LoadResource::execute() {
    // The capture binds to the MainConfig itself, not to this command's member, so it stays valid
    // once the command is gone.
    controller.resources()->load({&context, [&main = main](const Value& config) { onConfigLoaded(main, config); }});
}

void UnLoadResource::execute() {
    controller.resources()->purge();
}

void StartLevel::execute() {
    BalanceLevel& level = balance.currentLevel();
    level.updateData(std::get<LevelFile>(message.moduleData).raw_config());
    // Has to follow updateData, which supplies the level's values, and is skipped without a player
    // or a known number of attempts.
    easeForPlayer(level);
    startSession(level);
    // Session::init keeps the old regime, so it is ended here.
    action(ModularData::forLogic(Logic::BOOSTER_CANCEL));
}

void StartLevel::easeForPlayer(BalanceLevel& level) {
    if (IModulePlayer* player = controller.systemController()) {
        if (const auto lostPlays = player->attempts(controller.state().ident)) {
            BalanceUtils::adjustStartProbability(level, *lostPlays);
        }
    }
}

void StartLevel::startSession(const BalanceLevel& level) {
    session.init();
    session.moves = level.move;
    session.stars = level.stars;
    session.totalBar = level.totalBar;
    controller.state().maxTurns = level.move;
    for (const BalanceTask& goal : level.tasks) {
        // init has emptied the store, so the keys run 1, 2, 3 in the level's order.
        session.tasks.add(session.tasks.length() + 1, goal.data());
    }
}

} // namespace vavar::match3::logic
