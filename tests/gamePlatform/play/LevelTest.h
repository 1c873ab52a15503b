#pragma once

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/controllers/gfx/GamePrototypeEvent.h"
#include "gamePlatform/controllers/gfx/IGamePrototype.h"
#include "gamePlatform/utils/translate.h"
#include "harness/BootedGame.h"
#include "support/services/Fakes.h"

#include <gmock/gmock.h>

namespace vavar {

/// A level that does what the test tells it to, including what the match-3 module never does.
class ScriptedScene final : public IGamePrototype {
public:
    static inline Weak<ScriptedScene> latest;

    ScriptedScene(LocalizationController*, LevelData*) { latest = this; }

    void send(std::string_view type, GamePrototypeEvent::Payload payload = {}) {
        dispatchEvent(GamePrototypeEvent(type, std::move(payload)));
    }
    void runOutOfMoves(int movesLeft = 0);
    void win(int score);

    int turns = 10;
    int points = 0;
    bool servesBoosters = false;
    std::vector<std::string> obstacles;
    /// What the board pays out, known once the play ends.
    std::vector<Ref<RewardPrototype>> ballRewards;
    /// "run 12", "shut off"
    std::vector<std::string> asked;

    [[nodiscard]] bool checkBooster(std::string_view) const override { return servesBoosters; }
    bool runBooster(std::string_view ident) override;
    [[nodiscard]] GoalsData getGoalsData() const override { return {.goals = goals}; }
    [[nodiscard]] int getAchieveGoalsRemains() const override { return 2; }
    [[nodiscard]] int getAchieveGoalsNum() const override { return 3; }
    [[nodiscard]] int score() const override { return points; }
    [[nodiscard]] int getTurnsCounter() const override { return turns; }
    void setTurnsCounter(int value, bool) override { turns = value; }
    void gameOver(std::string_view, bool) override {}
    [[nodiscard]] std::string gameOverStatus() const override { return _status; }
    [[nodiscard]] std::vector<std::string> obstaclesList() const override { return obstacles; }
    [[nodiscard]] std::vector<Ref<RewardPrototype>> rewards() const override { return ballRewards; }
    void shutOffObstacle() override { asked.emplace_back("shut off"); }
    [[nodiscard]] std::vector<QuestProgress> questProgress() const override { return {}; }
    [[nodiscard]] int getObstacleQuestIdByIdent(std::string_view) const override { return 0; }
    [[nodiscard]] std::optional<GameSceneStatisticData> statisticData() const override { return std::nullopt; }
    [[nodiscard]] std::optional<std::string> calcBoosterPropose() const override { return std::nullopt; }

    const Ref<Sprite> goals = make<Sprite>();

private:
    std::string _status;
};

/// The real game around a scripted level whose stars come at 1000, 2000 and 3000 points.
class LevelTest : public testing::Test {
protected:
    ~LevelTest() override;

    /// `changes` go into the player's record and `config` into the main configuration.
    void boot(int frontier, std::string_view changes = "{}", std::string_view config = "{}");
    void play(int level);
    void passEndLine();
    void winLevel(int level, int score);
    /// Runs out of moves, declines more, and waits for the lose dialog.
    void decline();
    void addFriend(const std::string& id, int level, int pointsOnLastPassed);

    [[nodiscard]] static ScriptedScene& scene() { return *ScriptedScene::latest.get(); }
    [[nodiscard]] static std::string variable(std::string_view name);
    [[nodiscard]] int stock(std::string_view booster) const;

    std::optional<BootedGame> game;
    Ref<FakeNetwork> network;
};

} // namespace vavar
