/*
 * Drives a real booted game around ScriptedScene, so that tests decide when a level runs out of
 * moves, reaches its goals or ends. boot must come first, then play puts the scene in place of the
 * map, and the scene's events do the rest.
 */
#include "LevelTest.h"

#include "gamePlatform/data/SessionTemporaryData.h"
#include "gamePlatform/data/level/EndLevelReason.h"
#include "gamePlatform/data/level/LevelData.h"
#include "gamePlatform/data/level/LevelPrototypeConfigJSON.h"
#include "gamePlatform/display/ui/managers/UIVariablesManager.h"
#include "gamePlatform/managers/ComponentManager.h"
#include "gamePlatform/managers/ComponentRegistry.h"
#include "runtime/io/FileSystem.h"

namespace vavar {

// The count is set before the event goes out, because a listener may ask for it while handling the
// event.
void ScriptedScene::runOutOfMoves(int movesLeft) {
    turns = movesLeft;
    send(GamePrototypeEvent::GAME_PROTOTYPE_END_TURN);
}

// The status has to be in place before the end is announced. The score travels only in the event:
// points keeps its value, so a test that needs both sets both.
void ScriptedScene::win(int score) {
    _status = EndLevelReason::WIN;
    send(GamePrototypeEvent::GAME_PROTOTYPE_POINTS_CHANGE, score);
    send(GamePrototypeEvent::GAME_PROTOTYPE_END_GAME);
}

bool ScriptedScene::runBooster(std::string_view ident) {
    asked.push_back("run " + std::string(ident));
    return true;
}

LevelTest::~LevelTest() {
    network.reset();
    game.reset();
}

// Each key in config replaces the whole packaged entry of that name. The packaged tutorials are
// dropped first, so they appear only in tests that bring their own.
void LevelTest::boot(int frontier, std::string_view changes, std::string_view config) {
    constexpr auto CONFIG_FILE = "data/main_config.json";
    Value mainConfig = *parseJson(*Directory(FileSystem::defaultPackage()).read(CONFIG_FILE));
    mainConfig.erase("tutorial");
    const Value additions = *parseJson(config);
    for (const auto& [key, value] : additions.members()) {
        mainConfig.set(key, value);
    }

    game.emplace(BootSettings{
        .player = playerAtLevel(frontier, *parseJson(changes)),
        .online = true,
        .files = {{CONFIG_FILE, toJson(mainConfig)}},
        .adjustServices = [this](auto& services) { services.socialController = network = make<FakeNetwork>(); },
    });
    IGamePrototype::implementations.bind<ScriptedScene>(IGamePrototype::GAME_SCENE);
    // These values are static and outlive a game, so a second boot or the next test would inherit
    // them.
    Application::SESSION_DATA() = {};
    ApplicationProperties::LEVEL_START_CURRENT = 0;
    DialogManager::discardAll();
    network->events.clear();
}

void LevelTest::play(int level) {
    const auto data = make<LevelData>();
    data->levelIdent = std::to_string(level);
    data->levelConfig = *LevelPrototypeConfigJSON::parse(R"({"stars": [1000, 2000, 3000]})");
    Application::components()->destroy(ComponentRegistry::MAP);
    Application::components()->show(ComponentRegistry::SCENE, {.baseController = &game->system(), .config = data});
    // The scene needs these frames to come up before scene() can be used to send it events.
    game->phone().runFrames(2);
    scene().send(GamePrototypeEvent::GAME_PROTOTYPE_CREATING_COMPLETE);
    scene().send(GamePrototypeEvent::GAME_PROTOTYPE_READY);
}

void LevelTest::passEndLine() {
    game->phone().runFrames(125);
}

void LevelTest::winLevel(int level, int score) {
    play(level);
    scene().win(score);
    passEndLine();
}

void LevelTest::decline() {
    scene().runOutOfMoves();
    game->tap("close:root");
    game->until("endLevelDialog");
}

void LevelTest::addFriend(const std::string& id, int level, int pointsOnLastPassed) {
    Value record = playerAtLevel(level, Value::object({{"id", id}, {"first_name", id}, {"installed", true}}));
    record.at("levels").editItems().back().set("points", pointsOnLastPassed);
    const auto user = make<UserData>();
    // The friend is added to the world knowing only its id, and the full record is read once it is
    // there.
    user->readExternal(Value::object({{"id", id}}));
    game->world().addChild(user);
    user->readExternal(record);

    Value ids = Value::array({id});
    // Reading the lists replaces them, so the friends added earlier are carried over.
    for (const std::string& other : game->player().appFriendsIDs()) {
        ids.push(other);
    }
    game->player().readExternal(Value::object({{"friends", ids}, {"appFriends", ids}}));
}

std::string LevelTest::variable(std::string_view name) {
    return UIVariablesManager::current().getVariable(name)->value();
}

int LevelTest::stock(std::string_view booster) const {
    return game->player().boosters()->getBoosterByIdent(booster)->num();
}

} // namespace vavar
