/*
 * Builds and updates the goal panels and booster buttons inside containers that the caller hands
 * in, and turns button presses into events. Presses are caught on the stage and told apart by
 * their action string; a booster press then ends in a purchase, a direct use or a BOOSTER_SELECT
 * event. The flag _boosterActive gates selection, closing and use. createTasks and createBoosters
 * must run before the updates have anything to act on.
 */
#include "gamePrototype/modules/level_gui/view/LevelGuiView.h"

#include "gamePlatform/display/gui/controls/BoosterButton.h"
#include "gamePlatform/display/ui/UIActionTypes.h"
#include "gamePlatform/display/ui/managers/UIVariablesManager.h"
#include "gamePlatform/display/ui/view/UIButtonEvent.h"
#include "gamePlatform/ui/UIFactory.h"
#include "gamePrototype/ProjectRoot.h"
#include "gamePrototype/modules/level_gui/LevelGuiEvent.h"
#include "runtime/base/Errors.h"
#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/motion/Tween.h"

namespace vavar::match3 {
namespace {

using UIActionTypes::ACTION_USE_PERK;

constexpr Seconds FLIGHT_TIME = 1;
constexpr double FLIGHT_SAG = 200;

// Without a player, each booster counts as locked, so a press on its button does nothing.
IModulePlayer::Booster playerBooster(std::string_view ident) {
    IModulePlayer* player = ProjectRoot::inst().systemController();
    return player ? player->booster(ident) : IModulePlayer::Booster{.isLocked = true};
}

std::string_view stateOf(std::string_view ident) {
    const IModulePlayer::Booster booster = playerBooster(ident);
    // The button of the extra moves never shows a lock.
    if (booster.isLocked && ident != Boosters::TURNS_ID) {
        return BoosterButton::LOCKED;
    }
    return booster.num > 0 ? BoosterButton::AVAILABLE : BoosterButton::NOT_ENOUGH;
}

Ref<BoosterButton> buildButton(std::string_view ident) {
    const std::string key = fmt::format("F_btn_booster{}", ident);
    // The booster's ident is appended to the action here and cut off again in onButtonPressed, so
    // both must use the same prefix.
    const Value properties =
        UIFactory::properties({{"action", fmt::format("{}{}", ACTION_USE_PERK, ident)}, {"perkId", ident}});
    Ref<BoosterButton> button = UIFactory::inst().createViewElement<BoosterButton>(key, properties);
    if (!button) {
        throw Error(fmt::format("Layout with key {} not found", key));
    }
    return button;
}

/// Swoops in from beyond the top left corner of the screen.
void flyIn(BoosterButton& button) {
    // Makes the row apply any pending layout first; otherwise the position read below might not be
    // the button's real resting place.
    if (auto* row = as<Control>(button.parent())) {
        row->validate();
    }
    const Point home = button.position();
    // Negating the global position gives a start up and to the left. A button at (300, 100) on
    // screen starts from (-300, -100), taken in its parent's coordinates.
    const Point start = button.localToGlobal({}) * -1;
    const auto moveTo = [&button, home, start](double time) {
        const double fromMiddle = 2 * time - 1;
        // A parabola that is 0 at both ends and 200 halfway: at time 0.5 fromMiddle is 0, and at 0
        // or 1 its square is 1. The flight therefore ends exactly at home.
        const Point sag{0, FLIGHT_SAG * (1 - fromMiddle * fromMiddle)};
        button.setPosition(home + (start - home) * (1 - ease::sineOut(time)) + sag);
    };
    // Places the button at the start right away, so it is not seen at home before the tween's
    // first step.
    moveTo(0);
    tween(&button, FLIGHT_TIME).onUpdate({&button, moveTo});
}

} // namespace

void LevelGuiView::onCreate() {
    BaseSprite::onCreate();
    const auto grey = make<ColorMatrixFilter>();
    grey->adjustSaturation(-1);
    // One filter serves all the buttons that are greyed out.
    _grey = grey;
    // The buttons live in containers outside this node, so their presses are caught at the stage.
    DisplayEngine::current()->stage().addEventListener(UIButtonEvent::UI_BUTTON_PRESSED,
                                                       {this, &LevelGuiView::onButtonPressed});
}

void LevelGuiView::onDispose() {
    _goalPanels.clear();
    _boosters.clear();
    BaseSprite::onDispose();
}

void LevelGuiView::createTasks(DisplayObjectContainer& landscape, DisplayObjectContainer& portrait,
                               DisplayObjectContainer& dialog, const TaskStore& tasks) {
    // The old panels let go of their widgets before the new ones clear and refill the containers.
    _goalPanels.clear();
    _goalPanels.emplace_back(portrait, GoalPanel::Place::portrait, tasks);
    _goalPanels.emplace_back(landscape, GoalPanel::Place::landscape, tasks);
    _goalPanels.emplace_back(dialog, GoalPanel::Place::dialog, tasks);
}

void LevelGuiView::updateTasks(const TaskStore& tasks) {
    for (GoalPanel& panel : _goalPanels) {
        if (panel.update(tasks)) {
            ProjectRoot::inst().playSound("Task");
        }
    }
}

void LevelGuiView::bumpTask(TasksType type, int id) {
    for (GoalPanel& panel : _goalPanels) {
        panel.bump(type, id);
    }
}

void LevelGuiView::createBoosters(DisplayObjectContainer& landscape, DisplayObjectContainer& portrait) {
    // Each booster gets one button per orientation, all in the same list, so later loops keep both
    // copies in step.
    _boosters.clear();
    for (DisplayObjectContainer* container : {&landscape, &portrait}) {
        container->removeChildren(true);
        for (const std::string_view ident : BoosterObject::ORDER) {
            _boosters.push_back(buildButton(ident));
            container->addChild(_boosters.back());
        }
    }
    // The extra moves button starts hidden until the mediator asks for it.
    showTurnsBooster(false);
}

void LevelGuiView::updateBoosters() {
    for (BoosterButton* button : _boosters) {
        button->setState(stateOf(button->boosterId()));
    }
}

void LevelGuiView::showTurnsBooster(bool visible) {
    for (BoosterButton* button : _boosters) {
        if (button->boosterId() != Boosters::TURNS_ID) {
            continue;
        }
        button->setVisible(visible);
        if (visible) {
            flyIn(*button);
        }
    }
}

void LevelGuiView::setBoosterSelect(std::string_view ident, bool on) {
    // While the HUD is disabled the request is dropped, not stored for later.
    if (_boosterActive) {
        greyAllBut(on ? std::optional(ident) : std::nullopt);
    }
}

void LevelGuiView::updateButtons() {
    // With false the ident is not looked at; the call only removes the grey.
    setBoosterSelect({}, false);
}

/// Without an ident nothing is grey.
void LevelGuiView::greyAllBut(std::optional<std::string_view> ident) {
    for (BoosterButton* button : _boosters) {
        button->setFilter(ident && *ident != button->boosterId() ? _grey.get() : nullptr);
    }
}

void LevelGuiView::setEnabled(bool enabled) {
    // Acts only on a change. Refreshes come often, and without this test each one would wipe the
    // grey that marks the selected booster. As the flag starts out true, a first call with true
    // does nothing either.
    if (std::exchange(_boosterActive, enabled) == enabled) {
        return;
    }
    greyAllBut(std::nullopt);
    for (BoosterButton* button : _boosters) {
        button->setTouchable(enabled);
    }
}

void LevelGuiView::updateMovesNum(int moves) {
    // Written to a shared variable, so this needs no instance and no knowledge of the text fields
    // that show it.
    UIVariablesManager::current().setVariable("turnsLeft", moves);
}

void LevelGuiView::updateResult(int score) {
    UIVariablesManager::current().setVariable("gameScores", score);
}

void LevelGuiView::onButtonPressed(UIButtonEvent& event) {
    const std::string_view action = event.data;
    if (action == CLOSE_ACTION && _boosterActive) {
        dispatchEvent(LevelGuiEvent(LevelGuiEvent::CLOSE));
    } else if (action.starts_with(ACTION_USE_PERK)) {
        onBoosterPressed(action.substr(ACTION_USE_PERK.size()));
    }
}

// The checks run in order: a locked booster is ignored, an empty stock leads to a purchase, and
// only then do the enabled state and the regime matter. So buying does not depend on
// _boosterActive.
void LevelGuiView::onBoosterPressed(std::string_view ident) {
    const IModulePlayer::Booster booster = playerBooster(ident);
    if (booster.isLocked) {
        return;
    }
    if (booster.num <= 0) {
        ProjectRoot::inst().buyBooster(ident);
        return;
    }
    const Regime regime = Boosters::GetRegtimeFromID(ident);
    if (!_boosterActive || regime == Regime::NONE) {
        return;
    }
    if (regime == Regime::TURNS) {
        // Extra moves are used as they are bought. These were left over from a level that ended first.
        ProjectRoot::inst().updateGUI(ident);
        return;
    }
    const bool waitsForTap = regime != Regime::ADD_COUNTER;
    // ADD_COUNTER passes false, which clears the grey instead of selecting the button. The other
    // regimes stay selected until a later refresh brings NONE.
    setBoosterSelect(ident, waitsForTap);
    dispatchEvent(LevelGuiEvent(LevelGuiEvent::BOOSTER_SELECT, {.value = regime, .enabled = true}));
}

} // namespace vavar::match3
