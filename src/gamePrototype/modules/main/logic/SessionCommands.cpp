/*
 * Applies the board's reports to the session: moves and score are counted, removed items are
 * credited to goals, and a quiet board decides whether the level goes on or ends. The commands
 * change the session first and ask for updates afterwards, because a module's data is generated
 * when the update is served. A finished level is reported to the facade as an event, and bought
 * moves can reopen it.
 */
#include "gamePrototype/modules/main/logic/SessionCommands.h"

#include "gamePrototype/GameLogicEvent.h"
#include "gamePrototype/modules/level/model/vo/Item.h"
#include "gamePrototype/settings/ConstantsVO.h"
#include "runtime/base/Numbers.h"

namespace vavar::match3::logic {
namespace {

// Gap between the launches of stars that a single score report earns.
constexpr Seconds STAR_INTERVAL = 0.5;

// For these types the id tells goals of one type apart; for the others the type alone decides.
bool needsSameId(TasksType type) {
    return type == TasksType::MONSTER || type == TasksType::BLOCK || type == TasksType::LADYBUG ||
           type == TasksType::DUST;
}

// An item removed with action NONE must match the goal's id, and a GRADER counts only from
// LAST_GRADE on. Any other action needs no more than the matching type.
bool countsFor(const LogItem& removed, const Task& task) {
    if (actionToTarget(removed.action) != task.type) {
        return false;
    }
    switch (removed.action) {
    case ItemAction::NONE:
        return removed.graphicId == task.id;
    case ItemAction::GRADER:
        return removed.grade >= Item::LAST_GRADE;
    default:
        return true;
    }
}

} // namespace

void LevelMove::execute() {
    session.moves = std::max(session.moves - 1, 0);
    // Moves played out in the super phase are not the player's own turns, so they stay out of
    // turnsMade.
    if (!session.isSuper) {
        ++controller.state().turnsMade;
    }
    update(Modules::LEVEL_GUI);
}

void LevelScore::execute() {
    session.currentScore = toInt32(session.currentScore + message.value);
    const int stars = session.starsReached();
    // Going from 0 to 2 stars launches star 1 at once and star 2 after 0.5 seconds. currentStars
    // is raised only after the loop, as the delays are counted from its old value.
    for (int star = session.currentStars + 1; star <= stars; ++star) {
        showStar(star, (star - session.currentStars - 1) * STAR_INTERVAL);
    }
    session.currentStars = stars;
    session.lastColor = toInt32(message.graphicID);
    update(Modules::LEVEL_GUI);
}

void LevelScore::showStar(int star, Seconds delay) {
    // Both calls capture the long-lived objects and a copy of the number, not this command,
    // because they run after execute has returned.
    const auto launch = [&router = main.scriptManager, star] {
        router.update(ModularData::update(Modules::LEVEL).setOwnModule(Modules::MAIN).setModuleData(StarUpdate{star}));
    };
    const auto land = [&root = controller, star] { root.setProgres(star); };
    main.levelClock.delay(delay, {&context, launch});
    main.levelClock.delay(delay + constants().STAR_FLY_TIME, {&context, land});
}

void LevelTask::execute() {
    const auto type = fromName<TasksType>(message.type);
    for (Task& task : session.tasks) {
        // An unknown type name leaves the optional empty, which equals no goal's type, so nothing
        // is credited. A MONSTER goal with id 3 takes only reports with itemId 3.
        if (task.type == type && (task.id == message.itemId || !needsSameId(task.type))) {
            task.current = toInt32(task.current + message.value);
        }
    }
    update(Modules::LEVEL_GUI);
    announceGoals();
}

void LevelTaskMonster::execute() {
    for (const LogItem& removed : std::get<LogItemStore>(message.moduleData)) {
        for (Task& task : session.tasks) {
            if (countsFor(removed, task)) {
                // The item itself counts as one on top of its count: a count of 2 credits 3.
                task.current += 1 + removed.count;
            }
        }
    }
    update(Modules::LEVEL_GUI);
    announceGoals();
}

void LevelEnabled::execute() {
    session.enabled = message.enabled;
    update(Modules::LEVEL_GUI);
    // A busy board ignores boosters, so moves that were bought meanwhile are handed to it again.
    if (session.enabled && session.regime == Regime::TURNS) {
        update(Modules::LEVEL);
    }
}

void LevelSilence::execute() {
    // Moves that were bought while the last one was settling arrive as soon as the board is enabled.
    const bool movesAreComing = session.regime == Regime::TURNS && !session.tasksDone();
    // With 5 moves left and all goals reached, the level enters the super phase; LevelMove then
    // drains the moves, and the next quiet board at 0 ends it as won. At 0 moves with goals open
    // it is lost, unless bought turns are pending.
    if (session.moves <= 0 && !movesAreComing) {
        finish(session.tasksDone());
    } else if (session.tasksDone()) {
        session.isSuper = true;
    }
    update(Modules::LEVEL);
}

void LevelSilence::finish(bool won) {
    session.isFinish = true;
    session.isSuccess = won;

    GameState& state = controller.state();
    // Cleared on a win too, and before each refill, so a second loss after a resume does not add
    // to the first. A goal of 20 with 14 done is stored as 6 left. The lists must be complete
    // before the event goes out.
    state.tasks_left.clear();
    state.tasks_all.clear();
    state.tasks_type.clear();
    if (!won) {
        for (const Task& task : session.tasks) {
            state.tasks_left.push_back(task.count - task.current);
            state.tasks_all.push_back(task.count);
            state.tasks_type.push_back(task.type);
        }
    }
    controller.dispatchEvent(GameLogicEvent(won ? GameLogicEvent::END_GAME : GameLogicEvent::BUBBLES_ZERO, game));
}

void AddTurnsLevel::execute() {
    session.moves += Boosters::EXTRA_TURNS;
    controller.state().maxTurns += Boosters::EXTRA_TURNS;
    update(Modules::LEVEL);
    update(Modules::LEVEL_GUI);
}

void ResumeLevel::execute() {
    const int amount = std::get<BoughtMoves>(message.moduleData).amount;
    session.isFinish = false;
    session.isSuccess = false;
    session.isSuper = false;
    session.enabled = true;
    // Replaces the moves, while maxTurns grows by the same amount. Score, stars and goal progress
    // are kept.
    session.moves = amount;
    controller.state().maxTurns += amount;
    update(Modules::LEVEL);
    update(Modules::LEVEL_GUI);
}

} // namespace vavar::match3::logic

namespace vavar::match3 {

void LogicCommand::announceGoals() {
    // tasksDone is true for an empty list, hence the length check. The flag is set before the
    // dispatch, so a listener that causes another report cannot trigger a second announcement.
    if (!session.goalsAnnounced && session.tasks.length() > 0 && session.tasksDone()) {
        session.goalsAnnounced = true;
        controller.dispatchEvent(GameLogicEvent(GameLogicEvent::GOALS_REACHED, game));
    }
}

} // namespace vavar::match3
