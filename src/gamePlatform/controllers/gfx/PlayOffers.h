#pragma once

#include "gamePlatform/controllers/gfx/IGamePrototype.h"
#include "gamePlatform/controllers/gfx/LevelPlay.h"
#include "gamePlatform/data/level/EndLevelInfo.h"

#include <map>

namespace vavar {

class Dialog;
class GamePrototypeEvent;
class PlayAnalytics;

/// What the offers need of the level screen.
class IPlayScreen {
public:
    /// How long the line that ends a level is shown.
    static constexpr int END_LINE_FRAMES = 120;

    virtual ~IPlayScreen() = default;

    virtual void showLoss(std::string_view reason) = 0;
    virtual void hideEndLine() = 0;
    /// The player has bought the way back into a lost level.
    virtual void resume() = 0;
    virtual void restart(bool charge) = 0;
    virtual void giveUp() = 0;
};

/// The second chances of one play: more moves when they have run out, or a revive after an
/// obstacle, each dearer than the last. An offer that is declined is made once more by the lose
/// dialog, so the level stays open until that has been answered.
class PlayOffers final : public LevelPlay {
public:
    PlayOffers(SystemController& system, LevelData& level, IGamePrototype& scene, IPlayScreen& screen,
               PlayAnalytics& analytics);

    /// The play has ended: takes back whatever is on offer, and offers nothing more.
    void withdraw();

private:
    void onCreate() override;

    void onEndTurn();
    void handler_bubblesZero();
    void handler_buyDialogClose(bool bought);
    /// False if the money did not cover it.
    bool buyMoves(const std::string& goods);

    void onObstacleActivated(GamePrototypeEvent& event);
    bool revive(const std::string& goods);

    [[nodiscard]] EndLevelInfo describeLoss(std::string_view reason) const;
    /// `onBuy` takes the offer after all.
    void lose(const EndLevelInfo& info, Callback<> onBuy);
    void openLoseDialog();
    void onAnswer(std::string_view type, Callback<> action);

    Ref<IGamePrototype> _scene;
    IPlayScreen& _screen;
    Ref<PlayAnalytics> _analytics;

    /// The latest offer.
    int _moves = 0;
    Ref<MoneyData> _price;
    Ref<Dialog> _buyDialog;
    Ref<Dialog> _loseDialog;

    int _noBubblesLeftCounter = 0;
    std::map<std::string, int> _obstacleByIdentActivatedCountersHASH;
};

} // namespace vavar
