/*
 * Connects the HUD's model, its view and the module's event bus. Signals from the model lead to
 * refresh or refreshTasks, which push the values into the view; the view's events are turned into
 * LevelGuiApiEvents for the commands. Goal bumps arrive separately, as events on the root. The
 * mediator also keeps the state that decides when the extra moves button appears.
 */
#include "gamePrototype/modules/level_gui/view/LevelGuiMediator.h"

#include "gamePrototype/ProjectRoot.h"
#include "gamePrototype/display/ModuleDisplay.h"
#include "gamePrototype/modules/level_gui/LevelGuiConfig.h"
#include "gamePrototype/modules/level_gui/LevelGuiEvent.h"
#include "gamePrototype/modules/level_gui/view/LevelGuiView.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/input/KeyboardEvent.h"

namespace vavar::match3 {
namespace {

constexpr int FEW_MOVES = 5;

} // namespace

LevelGuiModel& LevelGuiMediator::model() const {
    return context().config<LevelGuiConfig>().model;
}

void LevelGuiMediator::initialize() {
    // The view must exist before subscribe adds listeners to it, and the goals and buttons must be
    // built before the first refreshes fill them in.
    _view = contextView().addNew<LevelGuiView>();
    subscribe();

    _view->createTasks(*display().getTargetsContainerHor(), *display().getTargetsContainerVer(),
                       *display().getTargetsContainerGUI(), model().task);
    _view->createBoosters(*display().getBoostersContainerHor(), *display().getBoostersContainerVer());
    // A level that starts with five moves or fewer uses up the offer at once, so the first refresh
    // does not show the button.
    if (model().moves <= FEW_MOVES) {
        withdrawTurnsBooster();
    }
    refreshTasks();
    refresh();
}

void LevelGuiMediator::subscribe() {
    model().diffSignal.add({this, &LevelGuiMediator::refresh});
    model().task.changeSignal.add({this, &LevelGuiMediator::refreshTasks});
    context().root().addEventListener(LevelGuiEvent::BUMP_TASK, {this, &LevelGuiMediator::onBumpTask});
    _view->addEventListener(LevelGuiEvent::BOOSTER_SELECT, {this, &LevelGuiMediator::onBoosterSelect});
    _view->addEventListener(LevelGuiEvent::CLOSE, {this, &LevelGuiMediator::onClose});
    // The Escape key is listened for only when the editor module is present.
    if (context().root().module(Modules::EDITOR)) {
        DisplayEngine::current()->stage().addEventListener(KeyboardEvent::KEY_DOWN,
                                                           {this, &LevelGuiMediator::onEditorKey});
    }
}

void LevelGuiMediator::destroy() {
    for (DisplayObjectContainer* holder :
         {display().getTargetsContainerHor(), display().getTargetsContainerVer(), display().getBoostersContainerHor(),
          display().getBoostersContainerVer(), display().getOverholder()}) {
        holder->removeChildren(true);
    }
}

void LevelGuiMediator::refresh() {
    const LevelGuiModel& hud = model();
    // Comes before the selection below, since the view ignores selections while disabled and drops
    // its grey filters whenever the enabled state changes.
    _view->setEnabled(hud.enabled);
    LevelGuiView::updateMovesNum(hud.moves);
    LevelGuiView::updateResult(hud.scoreCurrent);
    _view->updateStars(hud.stars);
    _view->updateBoosters();
    refreshTurnsBooster();

    // NONE clears the selection and any other set regime selects its booster. UNSET leaves the
    // buttons as they are.
    if (hud.regime == Regime::NONE) {
        _view->updateButtons();
    } else if (hud.regime != Regime::UNSET) {
        _view->setBoosterSelect(Boosters::GetIDFromRegtime(hud.regime), true);
    }
}

void LevelGuiMediator::refreshTasks() {
    _view->updateTasks(model().task);
}

// Runs on each refresh and compares the moves with the last count. Going from 6 to 5 shows the
// button and sets the block; at 4 nothing changes, so it stays without flying in again. A rise
// from 3 to 8 hides it for good, as does a super level. The initial 1000 keeps an ordinary first
// count from looking like added moves.
void LevelGuiMediator::refreshTurnsBooster() {
    const int moves = model().moves;
    const bool movesWereAdded = moves > std::exchange(_lastMoves, moves);
    if (model().isSuper || movesWereAdded) {
        withdrawTurnsBooster();
    } else if (moves > FEW_MOVES) {
        _view->showTurnsBooster(false);
    } else if (!std::exchange(_turnsBoosterBlock, true)) {
        _view->showTurnsBooster(true);
    }
}

void LevelGuiMediator::withdrawTurnsBooster() {
    _view->showTurnsBooster(false);
    // Setting the block here means that a withdrawn offer does not return when the moves run low
    // later.
    _turnsBoosterBlock = true;
}

void LevelGuiMediator::onBumpTask(LevelGuiEvent& event) {
    _view->bumpTask(event.data.taskType, event.data.taskId);
}

void LevelGuiMediator::onBoosterSelect(LevelGuiEvent& event) {
    // The regime is stored before the event goes out, so a refresh triggered by the command
    // already sees the new choice. Assigning the field fires no signal by itself.
    model().regime = event.data.value;
    context().eventDispatcher().dispatchEvent(
        LevelGuiApiEvent(LevelGuiApiEvent::BOOSTER_SELECT, event.data.value, event.data.enabled));
}

void LevelGuiMediator::onClose() {
    context().eventDispatcher().dispatchEvent(LevelGuiApiEvent(LevelGuiApiEvent::CLOSE));
}

void LevelGuiMediator::onEditorKey(KeyboardEvent& event) {
    if (event.keyCode() == KeyCode::ESCAPE) {
        context().eventDispatcher().dispatchEvent(LevelGuiApiEvent(LevelGuiApiEvent::CLOSE_EDITOR));
    }
}

} // namespace vavar::match3
