#pragma once

#include "gamePlatform/controllers/core/ComponentController.h"
#include "gamePlatform/controllers/gfx/PlayOffers.h"

namespace vavar {

class GameContainer;
class GamePrototypeBackground;
class GamePrototypeComponent;
class PlayBoosters;
class PlayLedger;
class UIButtonEvent;

/// Runs one level on the level screen, from its start to the return to the map. Of a win, a quit
/// and giving up, whichever comes first is the result: the board may go on settling under the end
/// line, but nobody listens to it any more, and the play is saved once.
class GamePrototypeController final : public ComponentController, private IPlayScreen {
public:
    static constexpr std::string_view EXIT_BUTTON = "exitBtn";

    GamePrototypeController(GamePrototypeComponent* component, const ComponentControllerInfo& args);
    ~GamePrototypeController() override;

    [[nodiscard]] LevelData* levelData() const { return _levelData; }

private:
    void construct() override;
    void destruct() override;

    void listenToGame();
    void onPlayable();
    void onReady();
    void onPointsChange(GamePrototypeEvent& event);
    void showGoalCounter();
    void onButtonPressed(UIButtonEvent& event);
    void askToQuit();

    void quit();
    /// Saves the win at once, since the moves left take a while to play out.
    void onGoalsReached(GamePrototypeEvent& event);
    void onDeactivate();
    void onEndGame();
    /// Fixes the result, and stops listening to the game.
    void end();
    /// The one way a win ends, whether its play-out has run to the end or the player has left it:
    /// it is credited, then the end line shows it.
    void winAtEndLine(int points);
    void closeAfterEndLine();
    void gamePrototypeClose();
    void quitAndSave();
    void dropGame();
    void showMap();

    void showLoss(std::string_view reason) override;
    void hideEndLine() override;
    void resume() override;
    void restart(bool charge) override;
    void giveUp() override;

    [[nodiscard]] GamePrototypeComponent& view() const;

    SystemController& _system;
    Ref<LevelData> _levelData;
    Ref<PlayAnalytics> _analytics;
    Ref<PlayLedger> _ledger;
    Ref<PlayBoosters> _boosters;

    // A restart replaces these four.
    Ref<IGamePrototype> _game;
    Ref<PlayOffers> _offers;
    Ref<GameContainer> _gameContainer;
    Ref<GamePrototypeBackground> _gameBackground;

    int _points = 0;
    /// The goals are reached and the moves left are playing out.
    bool _playsOut = false;
    /// The game's status at the moment when the play ended.
    std::optional<std::string> _result;
    /// The screen is going because the play is over, and not because the application is.
    bool _leavesForMap = false;
};

} // namespace vavar
