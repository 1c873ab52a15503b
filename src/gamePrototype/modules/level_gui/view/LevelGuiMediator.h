#pragma once

#include "gamePrototype/display/ModuleMediator.h"

namespace vavar {
class KeyboardEvent;
}

namespace vavar::match3 {

class LevelGuiEvent;
class LevelGuiView;
struct LevelGuiModel;

/// Keeps the HUD in step with its model, and passes its presses on to the module's commands.
/// It also decides when extra moves are on offer: once in a level, as the moves run low.
class LevelGuiMediator final : public ModuleMediator {
public:
    using ModuleMediator::ModuleMediator;

private:
    void initialize() override;
    void destroy() override;

    [[nodiscard]] LevelGuiModel& model() const;
    void subscribe();
    void refresh();
    void refreshTasks();
    void refreshTurnsBooster();
    void withdrawTurnsBooster();

    void onBumpTask(LevelGuiEvent& event);
    void onBoosterSelect(LevelGuiEvent& event);
    void onClose();
    void onEditorKey(KeyboardEvent& event);

    Ref<LevelGuiView> _view;
    int _lastMoves = 1000;
    /// The extra moves have had their one appearance.
    bool _turnsBoosterBlock = false;
};

} // namespace vavar::match3
