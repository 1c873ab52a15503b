/*
 * Copies the main module's decisions into the model, then dispatches the steps they call for. A
 * message about a won star only writes a log and leaves the flags alone.
 */
#include "gamePrototype/modules/level/command/UpdateCommand.h"

#include "gamePrototype/ProjectRoot.h"

namespace vavar::match3::board {

void UpdateCommand::execute() {
    if (_data.newStars) {
        _model.addLog({.type = LogType::SHOW_STAR_FX, .mainId = *_data.newStars, .graphicId = _data.lastColor});
        return;
    }
    _model.regime = _data.regime;
    _model.tasksDone = _data.tasksDone;
    // Before the steps below: they may disable the board, and this flag would then be out of date.
    _model.enabled = _data.enabled;
    startWaveIfDue();
    applyInstantBooster();
    applyPlaying();
}

void UpdateCommand::startWaveIfDue() {
    const bool movesToPlayOut = _model.isSuper && _data.moves != 0;
    // A change of phase starts a wave even with 0 moves; within the super phase it takes moves
    // that are left.
    if (!_data.regimeOnly && (_model.isSuper != _data.isSuper || movesToPlayOut)) {
        _model.isSuper = _data.isSuper;
        _model.superTurns = _data.moves;
        dispatch(LevelEvent::SUPER_START);
        context.root().playSound("SuperStart");
    }
}

void UpdateCommand::applyInstantBooster() {
    if (_model.regime == Regime::ADD_COUNTER || _model.regime == Regime::TURNS) {
        // These two need no tap, so the regime is cleared before their step is dispatched.
        const Regime booster = std::exchange(_model.regime, Regime::NONE);
        dispatch(booster == Regime::TURNS ? LevelEvent::ADD_TURNS : LevelEvent::ADD_COUNTER);
    }
}

void UpdateCommand::applyPlaying() {
    _model.playing = _data.playing;
    if (!_model.playing) {
        _level.delayManager.destroy();
    } else if (!_level.delayManager.isInit()) {
        // Set up before the dispatch, so that the shuffle can schedule its delays.
        _level.delayManager.init();
        dispatch(LevelEvent::SHUFFLE_ITEMS);
    }
}

} // namespace vavar::match3::board
