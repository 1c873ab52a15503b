#pragma once

#include "gamePrototype/Boosters.h"
#include "gamePrototype/display/BaseSprite.h"
#include "gamePrototype/modules/level_gui/view/GoalPanel.h"

namespace vavar {
class BoosterButton;
class Filter;
class UIButtonEvent;
} // namespace vavar

namespace vavar::match3 {

/// The HUD: the goals, the booster buttons, and the text variables of the moves and the score.
/// Its own node stays empty; it builds into the holders of the level frame, once for each
/// orientation. It sends the `LevelGuiEvent`s "boosterSelect" and "close".
class LevelGuiView final : public BaseSprite {
public:
    static constexpr std::string_view CLOSE_ACTION = "game:close";

    void createTasks(DisplayObjectContainer& landscape, DisplayObjectContainer& portrait,
                     DisplayObjectContainer& dialog, const TaskStore& tasks);
    void updateTasks(const TaskStore& tasks);
    void bumpTask(TasksType type, int id);

    void createBoosters(DisplayObjectContainer& landscape, DisplayObjectContainer& portrait);
    /// Shows each booster as locked, in stock or for sale.
    void updateBoosters();
    /// The extra moves button flies in when it is shown.
    void showTurnsBooster(bool visible);
    /// On, it greys all the other boosters; off, none.
    void setBoosterSelect(std::string_view ident, bool on);
    void updateButtons();

    /// Whether the buttons take presses.
    [[nodiscard]] bool boosterActive() const { return _boosterActive; }
    void setEnabled(bool enabled);

    static void updateMovesNum(int moves);
    static void updateResult(int score);
    /// The frame shows a star only once it has flown there, so this count is just kept.
    void updateStars(int reached) { _starsActive = reached; }
    [[nodiscard]] int starsActive() const { return _starsActive; }

private:
    void onCreate() override;
    void onDispose() override;
    void onButtonPressed(UIButtonEvent& event);
    void onBoosterPressed(std::string_view ident);
    void greyAllBut(std::optional<std::string_view> ident);

    std::vector<GoalPanel> _goalPanels;
    std::vector<Ref<BoosterButton>> _boosters;
    Ref<Filter> _grey;
    bool _boosterActive = true;
    int _starsActive = -1;
};

} // namespace vavar::match3
