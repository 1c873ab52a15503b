#pragma once

#include "gamePlatform/controllers/gfx/IGamePrototype.h"
#include "gamePlatform/data/level/LevelData.h"
#include "runtime/base/Result.h"

namespace vavar {

class ModulePlayer;
class SystemController;

namespace match3 {
class GameLogicEvent;
class GameSceneEvent;
} // namespace match3

/// The match-3 module in the shape that the platform expects of a level. It opens the level as soon
/// as the module has loaded, and translates between the two. It draws nothing: the module puts the
/// board into the level frame itself.
class GameScene final : public IGamePrototype {
public:
    /// The game's `ApplicationProperties::LEVELCONFIG_IMPLEMENTATION`. It refuses a file that the
    /// board would, so that no play starts on one.
    static Result<Ref<ILevelPrototypeConfig>> parseLevel(std::string_view text);

    GameScene(LocalizationController* locale, LevelData* context);

    [[nodiscard]] GoalsData getGoalsData() const override;
    [[nodiscard]] int score() const override;
    [[nodiscard]] int getTurnsCounter() const override;
    /// The booster that was proposed comes with the moves.
    void setTurnsCounter(int value, bool needCreateCannon) override;
    [[nodiscard]] std::string gameOverStatus() const override { return _endGameReason; }
    [[nodiscard]] std::optional<std::string> calcBoosterPropose() const override;

    /// The level stays open and keeps its empty status, since moves may still be bought.
    void gameOver(std::string_view, bool) override {}

    // The module serves its booster buttons and counts its goals itself, and has none of the rest.
    [[nodiscard]] bool checkBooster(std::string_view) const override { return false; }
    bool runBooster(std::string_view) override { return true; }
    [[nodiscard]] int getAchieveGoalsRemains() const override { return 0; }
    [[nodiscard]] int getAchieveGoalsNum() const override { return 0; }
    [[nodiscard]] std::vector<std::string> obstaclesList() const override { return {}; }
    [[nodiscard]] std::vector<Ref<RewardPrototype>> rewards() const override { return {}; }
    void shutOffObstacle() override {}
    [[nodiscard]] std::vector<QuestProgress> questProgress() const override { return {}; }
    [[nodiscard]] int getObstacleQuestIdByIdent(std::string_view) const override { return 0; }
    [[nodiscard]] std::optional<GameSceneStatisticData> statisticData() const override { return std::nullopt; }

private:
    void onCreate() override;
    void onDispose() override;

    void openLevel();
    void listenToModule();
    void announce();
    void onEndGame(match3::GameLogicEvent& event);
    void onGoalsReached(match3::GameLogicEvent& event);
    void onBuyBooster(match3::GameSceneEvent& event);
    void onUseBooster(match3::GameSceneEvent& event);
    [[nodiscard]] std::string statisticNameOf(std::string_view booster) const;

    SystemController& _system;
    Ref<LevelData> _context;
    Ref<ModulePlayer> _player;
    std::string _endGameReason;
    bool _isOpen = false;
};

} // namespace vavar
