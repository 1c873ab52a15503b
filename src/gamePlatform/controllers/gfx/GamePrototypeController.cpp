/*
 * Builds a level's game and background, feeds the game's events to the on-screen variables and the
 * helpers, and turns the end of the play into a save and the return to the map. `construct`
 * creates the game and subscribes to it, and the ready event puts it on the screen. A win or a
 * quit passes through `end`, the end line, `gamePrototypeClose` and `quitAndSave`, and `destruct`
 * then opens the map. `_result` marks the play as over, and late buttons and callbacks check it. A
 * restart keeps the level and most helpers, drops the game and runs `construct` again.
 */
#include "gamePlatform/controllers/gfx/GamePrototypeController.h"

#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/controllers/UIVariablesController.h"
#include "gamePlatform/controllers/gfx/GamePrototypeEvent.h"
#include "gamePlatform/controllers/gfx/PlayAnalytics.h"
#include "gamePlatform/controllers/gfx/PlayBoosters.h"
#include "gamePlatform/controllers/gfx/PlayLedger.h"
#include "gamePlatform/controllers/welcomeGifts.h"
#include "gamePlatform/display/Application.h"
#include "gamePlatform/display/gfx/GameContainer.h"
#include "gamePlatform/display/gfx/GamePrototypeBackground.h"
#include "gamePlatform/display/gfx/GamePrototypeComponent.h"
#include "gamePlatform/display/gui/options/SettingsPanelWeb.h"
#include "gamePlatform/display/ui/UIActionTypes.h"
#include "gamePlatform/display/ui/managers/UIVariablesManager.h"
#include "gamePlatform/display/ui/view/UIButtonEvent.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/managers/ComponentManager.h"
#include "gamePlatform/managers/ComponentRegistry.h"
#include "gamePlatform/managers/SoundManager.h"
#include "gamePlatform/utils/translate.h"
#include "runtime/app/Host.h"
#include "runtime/base/Json.h"
#include "runtime/base/Random.h"
#include "runtime/base/Scheduler.h"
#include "runtime/display/Stage.h"

#include <utility>

namespace vavar {

namespace {

using Variables = UIVariablesController;

void setVariable(std::string_view name, const Value& value) {
    UIVariablesManager::current().setVariable(name, value);
}

// Does nothing when there is no mobile panel, so callers need not ask which kind of panel is in
// use.
void setMobilePanelVisible(bool visible) {
    if (const Dialog* panel = GameController::settingPanelMobile()) {
        panel->container()->setVisible(visible);
    }
}

void setPanelsVisible(bool visible) {
    SettingsPanelWeb::current().setVisible(visible);
    setMobilePanelVisible(visible);
}

// The mobile panel goes as a whole, while the web panel loses just its button. `resume` brings
// both back.
void hideCloseButtons() {
    setMobilePanelVisible(false);
    SettingsPanelWeb::current().hideCloseButton();
}

/// A variable tells its readers only of a change, so "breaker" makes a replay's text differ.
std::string progressBarConfig(const ILevelPrototypeConfig::Stars& stars) {
    return toJson(Value::object({
        {"breaker", Random::shared().next()},
        {"starsScores", Value::array({stars.star1, stars.star2, stars.star3})},
    }));
}

} // namespace

// `args.config` must be set and `args.baseController` must be a `SystemController`, or the cast
// throws `std::bad_cast`. The analytics come before the ledger, here and among the members,
// because the ledger is built with a reference to them.
GamePrototypeController::GamePrototypeController(GamePrototypeComponent* component, const ComponentControllerInfo& args)
    : ComponentController(component, args),
      _system(dynamic_cast<SystemController&>(*args.baseController)),
      _levelData(args.config),
      _analytics(make<PlayAnalytics>(_system, *_levelData)),
      _ledger(make<PlayLedger>(_system, *_levelData, *_analytics)),
      _boosters(make<PlayBoosters>(_system, *_levelData)) {}

// Defined here because the header only forward-declares several of the types that the `Ref`
// members hold.
GamePrototypeController::~GamePrototypeController() = default;

// Runs for the first play and again for each restart, so whatever it creates must have been
// released by `dropGame` before.
void GamePrototypeController::construct() {
    _gameContainer = view().addNew<GameContainer>();
    _game = IGamePrototype::implementations.create(IGamePrototype::GAME_SCENE, Application::locale(), _levelData.get());
    _ledger->trackAmulets();

    _gameBackground = make<GamePrototypeBackground>(_levelData->levelConfig->background().ident);
    // The listener is added before `init`, so the event is not missed even if the colour is ready
    // at once.
    _gameBackground->addEventListener(GamePrototypeBackground::FILL_COLOR_READY,
                                      {Application::components(), &ComponentManager::hidePreloader});
    _gameBackground->init();

    listenToGame();
    Host::current().addEventListener(Host::DEACTIVATE, {this, &GamePrototypeController::onDeactivate});
    _analytics->started();
    _ledger->start();
}

// The game is dropped before the map is shown. When something other than `quitAndSave` takes the
// screen down, `_leavesForMap` is still false and no map opens.
void GamePrototypeController::destruct() {
    cancelCallbacks();
    dropGame();
    if (_leavesForMap) {
        Application::current()->setBackground(true);
        setPanelsVisible(false);
        showMap();
    }
}

void GamePrototypeController::listenToGame() {
    using Happened = GamePrototypeEvent;
    const auto on = [this](std::string_view type, auto handler) { _game->addEventListener(type, {this, handler}); };

    on(Happened::GAME_PROTOTYPE_CREATING_COMPLETE, &GamePrototypeController::onPlayable);
    on(Happened::GAME_PROTOTYPE_READY, &GamePrototypeController::onReady);
    on(Happened::GAME_PROTOTYPE_POINTS_CHANGE, &GamePrototypeController::onPointsChange);
    on(Happened::GAME_PROTOTYPE_GOAL_COUNTER_CHANGE, &GamePrototypeController::showGoalCounter);
    on(Happened::GAME_PROTOTYPE_END_GAME, &GamePrototypeController::onEndGame);
    on(Happened::GAME_PROTOTYPE_GOALS_REACHED, &GamePrototypeController::onGoalsReached);
    on(Happened::GAME_PROTOTYPE_END_GAME_SOON, [] { hideCloseButtons(); });
    on(Happened::GAME_PROTOTYPE_FIRING_ALL_BALLS,
       [this](Happened& event) { _analytics->setBallsRemaining(event.number()); });
    on(Happened::GAME_PROTOTYPE_TURNS_COUNTER_CHANGE,
       [](Happened& event) { setVariable(Variables::TEXTVAR_CANNON_BUBBLES_COUNTER, event.number()); });

    // The booster helper outlives a restart and is pointed at the new game, whereas the offers are
    // bound to one game and are made anew.
    _boosters->follow(*_game);
    _offers = make<PlayOffers>(_system, *_levelData, *_game, static_cast<IPlayScreen&>(*this), *_analytics);
}

void GamePrototypeController::onPlayable() {
    // The application's own background is off while a level is playable; `restart` and `destruct`
    // turn it on again.
    Application::current()->setBackground(false);
    view().stage()->addEventListener(UIButtonEvent::UI_BUTTON_PRESSED,
                                     {this, &GamePrototypeController::onButtonPressed});
    SettingsPanelWeb::current().reset();
    setMobilePanelVisible(true);
    DialogManager::open(DialogBindings::TUTORIAL_DIALOG, true, _levelData->levelIdent);
    _analytics->playable();
}

// The variables are filled before the scene goes into the container, so the panels do not show the
// values of an earlier play beside the new board.
void GamePrototypeController::onReady() {
    setVariable(Variables::UI_VARIABLE_PROGRESSBAR_CONFIG, progressBarConfig(_levelData->levelConfig->stars()));
    setVariable(Variables::TEXTVAR_CANNON_BUBBLES_COUNTER, _game->getTurnsCounter());
    setVariable(Variables::TEXTVAR_LEVEL_POINTS, 0);
    showGoalCounter();
    _boosters->publish();
    _gameContainer->setGameScene(_game, _gameBackground);
    _analytics->ready();
}

void GamePrototypeController::onPointsChange(GamePrototypeEvent& event) {
    // Kept as well as shown: a win that plays out to its end is credited with the last value sent
    // here.
    _points = event.number();
    setVariable(Variables::UI_VARIABLE_PROGRESSBAR_SCORE, _points);
    setVariable(Variables::TEXTVAR_LEVEL_POINTS, _points);
}

void GamePrototypeController::showGoalCounter() {
    // The game tells how many goals remain, but the counter shows how many are done: 5 goals with
    // 2 remaining give "3/5".
    const int goals = _game->getAchieveGoalsNum();
    setVariable(Variables::TEXTVAR_GOAL_COUNTER, fmt::format("{}/{}", goals - _game->getAchieveGoalsRemains(), goals));
}

void GamePrototypeController::onButtonPressed(UIButtonEvent& event) {
    // The game can be over before `_result` is set, as after a loss that is still waiting for the
    // player's choice, so both are checked.
    if (_result || !_game->gameOverStatus().empty()) {
        return;
    }
    if (const auto perk = event.data.find(UIActionTypes::ACTION_USE_PERK); perk != std::string::npos) {
        // The ident is all that follows the marker: a marker of 8 characters found at position 3
        // leaves the text from position 11 on.
        _boosters->press(event.data.substr(perk + UIActionTypes::ACTION_USE_PERK.size()));
    } else if (event.name == EXIT_BUTTON) {
        askToQuit();
    } else if (event.data == UIActionTypes::OPEN_BANK) {
        _analytics->bankOpened();
    }
}

void GamePrototypeController::askToQuit() {
    DialogManager::open(DialogBindings::MESSAGE_DIALOG, true, translate("windows", "level_quit"),
                        translate("buttons", "quit"), Callback<>{this, &GamePrototypeController::quit},
                        translate("buttons", "cancel"));
}

void GamePrototypeController::quit() {
    // The question stays open while the game goes on, so the play may have ended before the player
    // confirms.
    if (_result) {
        return;
    }
    if (_playsOut) {
        // The goals are reached, so the level is won: leaving early keeps the points so far.
        winAtEndLine(_game->score());
        _analytics->quit();
        return;
    }
    // The game must be ended first, because `end` copies its status into `_result`.
    _game->gameOver(EndLevelReason::USER_EXIT_FROM_LEVEL, false);
    end();
    view().showEndGame(EndLevelReason::USER_EXIT_FROM_LEVEL);
    setMobilePanelVisible(false);
    closeAfterEndLine();
    _analytics->quit();
}

void GamePrototypeController::onGoalsReached(GamePrototypeEvent& event) {
    // From here on `quit` counts as a win. `creditWin` can run several times for one win: here,
    // when the application goes to the background, and at the end line.
    _playsOut = true;
    _ledger->creditWin(*_game, event.number());
}

void GamePrototypeController::onDeactivate() {
    // A phone may end a game in the background without another word.
    if (_playsOut && !_result) {
        _ledger->creditWin(*_game, _game->score());
    }
}

void GamePrototypeController::onEndGame() {
    SoundManager::getInstance().stopAllGroupSounds(SoundManager::GROUP_TYPE_BACKGROUND_MUSIC);
    hideCloseButtons();
    // A loss does not set `_result`, since the player may still play on, restart or give up
    // through the offers. `giveUp` fixes the result later.
    if (_game->gameOverStatus() != EndLevelReason::WIN) {
        SoundManager::getInstance().playSoundAdv("GameOverSound");
        return;
    }
    winAtEndLine(_points);
}

void GamePrototypeController::winAtEndLine(int points) {
    _points = points;
    end();
    // A player who leaves the play-out does so before the game has a final status, so what `end`
    // copied is replaced by the win.
    _result = std::string(EndLevelReason::WIN);
    _ledger->creditWin(*_game, _points, _game->rewards());
    view().showEndGame(EndLevelReason::WIN);
    setMobilePanelVisible(false);
    closeAfterEndLine();
}

// Call it once the game has its status, or when the caller sets `_result` itself afterwards.
// Withdrawing the offers keeps a late offer from reviving a finished play.
void GamePrototypeController::end() {
    _result = _game->gameOverStatus();
    _game->removeEventListeners();
    _offers->withdraw();
}

void GamePrototypeController::closeAfterEndLine() {
    Scheduler::current().frames().afterFrames(END_LINE_FRAMES, {this, &GamePrototypeController::gamePrototypeClose});
}

void GamePrototypeController::gamePrototypeClose() {
    // Anything but a win, and a level without an ident, goes back without the win dialog.
    if (_result != EndLevelReason::WIN || _levelData->levelIdent.empty()) {
        quitAndSave();
        return;
    }
    // Read before `closeWin` and the save, which deal with the same progress.
    const bool isNewcomer = _ledger->unlockedLevelsBefore() == 1;
    // A play-out that the player left goes on under the end line, and what it scored meanwhile is
    // what the board showed last.
    _points = std::max(_points, _game->score());
    // Taken while the game still exists, because `quitAndSave` disposes it. The dialog then works
    // from this copy.
    const EndLevelInfo info = _ledger->closeWin(*_game, _points);
    quitAndSave();
    DialogManager::open(DialogBindings::END_LEVEL_DIALOG, true, info);
    if (isNewcomer) {
        giveNewcomerGift(_system);
    }
}

// Needs `_result` to be set for a level with an ident. The save reads the game and so comes before
// `dispose`, and the follow-up waits until the game has gone.
void GamePrototypeController::quitAndSave() {
    if (!_levelData->levelIdent.empty()) {
        _ledger->save(*_game, *_result, _points);
        _game->dispose();
        _ledger->followUp(*_result);
    }
    // Must be set before the screen is destroyed, because `destruct` reads it to decide whether to
    // open the map.
    _leavesForMap = true;
    Application::components()->destroy(ComponentRegistry::SCENE);
}

// Each member is emptied before its object is disposed, so a second call, or one made during the
// disposal, finds nothing left to do. The offers go first because they refer to the game.
void GamePrototypeController::dropGame() {
    if (const Ref<PlayOffers> offers = std::exchange(_offers, {})) {
        offers->withdraw();
    }
    const std::array<Ref<DisplayObject>, 3> parts{std::exchange(_game, {}), std::exchange(_gameContainer, {}),
                                                  std::exchange(_gameBackground, {})};
    for (const Ref<DisplayObject>& part : parts) {
        if (part) {
            part->dispose();
        }
    }
}

void GamePrototypeController::showMap() {
    ComponentControllerInfo args{.baseController = &_system};
    args.focus = _system.worldData()->levelPrototypes()->getProtoByIdent(_levelData->levelIdent);
    // If level 7 was played and the player's last level is 8, the map scrolls to 8. A replay of
    // level 3 stays at 3.
    if (args.focus && args.focus->next() == _system.player()->levels()->last()->proto()) {
        args.focus = args.focus->next();
        args.focusIsUnlocked = _ledger->openedNextLevel();
    }
    Application::components()->show(ComponentRegistry::MAP, args);
}

void GamePrototypeController::showLoss(std::string_view reason) {
    setPanelsVisible(false);
    view().showEndGame(reason);
}

void GamePrototypeController::hideEndLine() {
    view().hideEndGame();
}

void GamePrototypeController::resume() {
    SettingsPanelWeb::current().showCloseButton();
    setPanelsVisible(true);
}

// The ledger goes first, while the old game still exists and nothing has been torn down, so a
// failed charge can still end as an ordinary loss.
void GamePrototypeController::restart(bool charge) {
    try {
        _ledger->restart(*_game, charge);
    } catch (const Error&) {
        // The lose dialog has closed, so the player would be left on a board without moves.
        giveUp();
        // Thrown on so that the caller still learns why the restart failed.
        throw;
    }
    Application::current()->setBackground(true);
    Application::components()->showPreloader();
    dropGame();
    // Clears what the last play left on the screen, such as its end line, before `construct` adds
    // a new container.
    view().removeChildren(true);
    construct();
}

// Closes at once, without the frames of waiting that a win or a quit gets, since the loss has
// already been shown.
void GamePrototypeController::giveUp() {
    end();
    gamePrototypeClose();
}

// Usable only while the screen exists, because `component` returns null afterwards and the result
// is dereferenced. The constructor accepts no other kind of component, which makes the cast valid.
GamePrototypeComponent& GamePrototypeController::view() const {
    return static_cast<GamePrototypeComponent&>(*component());
}

} // namespace vavar
