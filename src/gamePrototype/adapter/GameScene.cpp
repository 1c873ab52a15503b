/*
 * Plays one level by driving the shared `ProjectRoot` and passing its events on to the platform as
 * `GamePrototypeEvent`s. Creation hands a callback to the `StartupManager`; that callback opens
 * the level, attaches the listeners and announces the scene a frame later. Score and turns are
 * read from the module on each request and not stored here. The `ProjectRoot` outlives a scene, so
 * opening first clears what an earlier scene left on it, and disposal detaches this one.
 */
#include "gamePrototype/adapter/GameScene.h"

#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/controllers/gfx/GamePrototypeEvent.h"
#include "gamePlatform/data/level/EndLevelReason.h"
#include "gamePlatform/data/level/LevelPrototypeConfigJSON.h"
#include "gamePlatform/display/Application.h"
#include "gamePlatform/display/gfx/GameContainer.h"
#include "gamePlatform/managers/ComponentManager.h"
#include "gamePlatform/managers/SoundManager.h"
#include "gamePlatform/managers/StartupManager.h"
#include "gamePrototype/GameLogicEvent.h"
#include "gamePrototype/GameSceneEvent.h"
#include "gamePrototype/ProjectRoot.h"
#include "gamePrototype/adapter/ModulePlayer.h"
#include "gamePrototype/display/ModuleDisplay.h"
#include "gamePrototype/modules/main/model/Session.h"
#include "runtime/base/Scheduler.h"

namespace vavar {

using match3::GameLogicEvent;
using match3::GameSceneEvent;
using match3::LevelFile;
using match3::ProjectRoot;

namespace {

constexpr std::array<std::string_view, 2> TRACKS{"GameMusic_1", "GameMusic_2"};
constexpr int TRACK_REPETITIONS = 999;

void playMusic() {
    SoundManager& sounds = SoundManager::getInstance();
    // `playMusic` runs again when moves are bought, so the running track is stopped first;
    // otherwise two would sound at once.
    sounds.stopAllGroupSounds(SoundManager::GROUP_TYPE_BACKGROUND_MUSIC);
    sounds.playSoundAdv(Random::shared().pick(TRACKS), 1, TRACK_REPETITIONS);
}

} // namespace

Result<Ref<ILevelPrototypeConfig>> GameScene::parseLevel(std::string_view text) {
    auto config = LevelPrototypeConfigJSON::parse(text);
    if (config) {
        // Only the verdict matters here, and the board's copy is dropped. `openLevel` reads the
        // same raw config again.
        if (const auto board = LevelFile::read("board", (*config)->raw_config()); !board) {
            return board.failure();
        }
    }
    return config;
}

GameScene::GameScene(LocalizationController*, LevelData* context)
    : _system(*SystemController::current()), _context(context), _player(make<ModulePlayer>(_system)) {}

void GameScene::onCreate() {
    IGamePrototype::onCreate();
    StartupManager::inst().canStartLevel({this, &GameScene::openLevel});
}

void GameScene::onDispose() {
    // The scene may be disposed of before its level was opened, and must then leave the shared
    // module alone.
    if (_isOpen) {
        // Listeners go first, so that nothing sent while the level closes reaches a scene that is
        // being disposed of.
        ProjectRoot::inst().removeEventListenersOf(this);
        ProjectRoot::inst().closeLevel();
        GameContainer::showCurrent(false);
    }
    IGamePrototype::onDispose();
}

GoalsData GameScene::getGoalsData() const {
    return {.goals = match3::ModuleDisplay::current()->getTargetsContainerGUI(), .booster = calcBoosterPropose()};
}

int GameScene::score() const {
    const match3::Session* session = ProjectRoot::inst().session();
    return session ? session->currentScore : 0;
}

int GameScene::getTurnsCounter() const {
    const match3::GameState& state = ProjectRoot::inst().state();
    // Turns left, not turns made: with 20 allowed and 17 made, the answer is 3.
    return state.maxTurns - state.turnsMade;
}

void GameScene::setTurnsCounter(int value, bool) {
    // The gift is settled and saved before play resumes, because it depends on the goals still
    // left. A proposal is made only for a stock below its limit, so adding one cannot exceed it.
    if (const auto gift = calcBoosterPropose()) {
        _player->setBoosterCount(*gift, _player->booster(*gift).num + 1);
        _player->saveUser();
        _system.trackEvent(statisticNameOf(*gift), NO_VALUE, "booster_gift", "end_turns", "Clicks");
    }
    // `value` goes on as the number of moves bought, not as a new total.
    ProjectRoot::inst().resumeWithTurns(value);
    playMusic();
}

std::optional<std::string> GameScene::calcBoosterPropose() const {
    return ProjectRoot::inst().calcBoosterPropose(*_player);
}

void GameScene::openLevel() {
    ProjectRoot& module = ProjectRoot::inst();
    module.setSystemController(_player);
    // Removes everybody's listeners, not just this scene's, and does so before closing, so that an
    // earlier scene hears nothing of it.
    module.removeEventListeners();
    module.closeLevel();
    // Relies on `parseLevel` having accepted this config, since the result is dereferenced
    // directly.
    module.openLevel(_context->levelIdent,
                     *LevelFile::read("level " + _context->levelIdent, _context->levelConfig->raw_config()));
    // Set only once the module has opened the level: if that throws, `onDispose` has nothing to
    // close.
    _isOpen = true;

    module.setProgres(0);
    GameContainer::showCurrent(true);
    Application::components()->hidePreloader();
    listenToModule();
    // This may be running inside `make`, before anybody could listen.
    Scheduler::current().frames().afterFrames(1, {this, &GameScene::announce});
    playMusic();
}

void GameScene::listenToModule() {
    ProjectRoot& module = ProjectRoot::inst();
    // The handler keeps `type` as a view, so it must refer to text that outlives the listener, as
    // the event constants do.
    const auto relayAs = [this](std::string_view type) -> Listener {
        return {this, [this, type](GameSceneEvent& event) { dispatchEvent(GamePrototypeEvent(type, event.object)); }};
    };
    const auto endTurn = [this] { dispatchEvent(GamePrototypeEvent(GamePrototypeEvent::GAME_PROTOTYPE_END_TURN)); };

    module.addEventListener(GameLogicEvent::END_GAME, {this, &GameScene::onEndGame});
    module.addEventListener(GameLogicEvent::GOALS_REACHED, {this, &GameScene::onGoalsReached});
    module.addEventListener(GameLogicEvent::BUBBLES_ZERO, {this, endTurn});
    module.addEventListener(GameSceneEvent::BUY_BOOSTER, {this, &GameScene::onBuyBooster});
    module.addEventListener(GameSceneEvent::USE_BOOSTER, {this, &GameScene::onUseBooster});
    module.addEventListener(GameSceneEvent::SELECT_BOOSTER, relayAs(GamePrototypeEvent::GAME_PROTOTYPE_BOOSTER_SELECT));
    // The platform hears the same event for a deselected booster as for a spent one, but only the
    // spent one passes through `onUseBooster` and is tracked.
    module.addEventListener(GameSceneEvent::DESELECT_BOOSTER, relayAs(GamePrototypeEvent::GAME_PROTOTYPE_BOOSTER_USE));
}

void GameScene::announce() {
    dispatchEvent(GamePrototypeEvent(GamePrototypeEvent::GAME_PROTOTYPE_CREATING_COMPLETE));
    dispatchEvent(GamePrototypeEvent(GamePrototypeEvent::GAME_PROTOTYPE_READY));
}

void GameScene::onEndGame(GameLogicEvent& event) {
    const match3::Session& session = event.data.session;
    // Stored before the events go out, since a listener may ask for `gameOverStatus` at once. The
    // points are sent ahead of the end, so the final score is known by then.
    _endGameReason = session.isSuccess ? EndLevelReason::WIN : "bad";
    dispatchEvent(GamePrototypeEvent(GamePrototypeEvent::GAME_PROTOTYPE_POINTS_CHANGE, session.currentScore));
    dispatchEvent(GamePrototypeEvent(GamePrototypeEvent::GAME_PROTOTYPE_END_GAME));
}

void GameScene::onGoalsReached(GameLogicEvent& event) {
    dispatchEvent(
        GamePrototypeEvent(GamePrototypeEvent::GAME_PROTOTYPE_GOALS_REACHED, event.data.session.currentScore));
}

void GameScene::onBuyBooster(GameSceneEvent& event) {
    // Runs when the purchase controller calls back, and only then is the booster selected on the
    // board. It looks the module up afresh instead of holding on to it.
    const auto select = [](BoosterPrototype* booster) { ProjectRoot::inst().updateGUI(booster->ident()); };
    _system.gameController()->buyController()->buyBoosterByBubbleIdent(event.object, {this, select});
}

void GameScene::onUseBooster(GameSceneEvent& event) {
    // The level's ident is text, such as "12", while the tracker is given a number.
    const int level = Value(ProjectRoot::inst().state().ident).toInt();
    _system.socialController()->trackEvent(statisticNameOf(event.object), level, NO_VALUE, "Booster_Usage");
    dispatchEvent(GamePrototypeEvent(GamePrototypeEvent::GAME_PROTOTYPE_BOOSTER_USE, event.object));
}

std::string GameScene::statisticNameOf(std::string_view booster) const {
    const BoosterPrototype* proto = _system.worldData()->boosterPrototypes()->getProtoByIdent(booster);
    // A booster without a prototype is tracked under its own ident, so the event still has a name.
    return proto ? proto->statisticName() : std::string(booster);
}

} // namespace vavar
