#pragma once

#include "core/utils/FactoryRegistry.h"
#include "gamePlatform/data/level/GameSceneStatisticData.h"
#include "gamePlatform/data/proto/RewardPrototype.h"
#include "gamePlatform/data/quests/QuestProgress.h"
#include "runtime/display/Sprite.h"

#include <optional>
#include <string>
#include <vector>

namespace vavar {

class LevelData;
class LocalizationController;

/// What the offer of more moves shows beside its price.
struct GoalsData {
    /// A display of the level's goals. It stays the game's, so a dialog only borrows it.
    Ref<DisplayObject> goals;
    /// The booster that comes with the moves.
    std::optional<std::string> booster;

    /// For games that only count their goals: those reached, of so many.
    int goalCount = 0;
    int goalTotal = 0;
};

/// One play of one level, as the platform sees it. It reports by `GamePrototypeEvent`s, and
/// disposing it ends the level. The platform's words come from a bubble shooter: balls, bubbles
/// and the cannon's counter all mean moves.
class IGamePrototype : public Sprite {
public:
    /// The launcher binds the game's implementation to this key, so the platform need not know it.
    static constexpr FactoryKey<LocalizationController*, LevelData*> GAME_SCENE{"gamePrototype.GameScene"};
    static inline FactoryRegistry<IGamePrototype> implementations;

    /// True if the platform is to run that booster; false leaves its button to the game.
    [[nodiscard]] virtual bool checkBooster(std::string_view ident) const = 0;
    virtual bool runBooster(std::string_view ident) = 0;

    [[nodiscard]] virtual GoalsData getGoalsData() const = 0;
    [[nodiscard]] virtual int getAchieveGoalsRemains() const = 0;
    [[nodiscard]] virtual int getAchieveGoalsNum() const = 0;

    /// The points scored so far.
    [[nodiscard]] virtual int score() const = 0;
    /// The moves left.
    [[nodiscard]] virtual int getTurnsCounter() const = 0;
    /// Plays on with moves that were paid for.
    virtual void setTurnsCounter(int value, bool needCreateCannon) = 0;

    /// The platform ends the play, for one of `EndLevelReason`.
    virtual void gameOver(std::string_view status, bool external) = 0;
    /// Empty while the level is being played.
    [[nodiscard]] virtual std::string gameOverStatus() const = 0;

    /// The obstacles dropped, and the rewards collected on the board.
    [[nodiscard]] virtual std::vector<std::string> obstaclesList() const = 0;
    [[nodiscard]] virtual std::vector<Ref<RewardPrototype>> rewards() const = 0;
    /// Clears the obstacle that ended the level, after a revive.
    virtual void shutOffObstacle() = 0;

    [[nodiscard]] virtual std::vector<QuestProgress> questProgress() const = 0;
    [[nodiscard]] virtual int getObstacleQuestIdByIdent(std::string_view ident) const = 0;
    [[nodiscard]] virtual std::optional<GameSceneStatisticData> statisticData() const = 0;
    /// A booster that would help with the goals left.
    [[nodiscard]] virtual std::optional<std::string> calcBoosterPropose() const = 0;
};

} // namespace vavar
