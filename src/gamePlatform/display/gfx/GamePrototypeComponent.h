#pragma once

#include "gamePlatform/display/components/AbstractComponent.h"

namespace vavar {

class UIComponent;
class UIScreenSizeContainer;

/// The level screen. The level itself is drawn in the `GameContainer` below it; this only lays the
/// line that tells of a win or a loss over it.
class GamePrototypeComponent final : public AbstractComponent {
public:
    GamePrototypeComponent(ComponentInfo info, ComponentControllerInfo args);

    /// Takes an `EndLevelReason`. Without one the losing line is simply there, wordless and silent.
    /// Open message dialogs are closed either way.
    void showEndGame(std::string_view status = {});
    void hideEndGame();

private:
    void buildEndLine(std::string_view key);
    void unrollEndLine();

    Ref<UIScreenSizeContainer> _endScreen;
    Ref<UIComponent> _line;
    Ref<UIComponent> _label;
};

} // namespace vavar
