/*
 * Lays a win or loss line over the level, unrolls it, fades its label in and plays the matching
 * sound. `showEndGame` picks the layout, `buildEndLine` creates the container and finds the two
 * animated parts, and `unrollEndLine` chains their tweens. `_endScreen` holds everything that was
 * added, so disposing of it in `hideEndGame` takes the shade and the line away together.
 */
#include "gamePlatform/display/gfx/GamePrototypeComponent.h"

#include "gamePlatform/data/level/EndLevelReason.h"
#include "gamePlatform/display/screen/ScreenSizeShadow.h"
#include "gamePlatform/display/ui/view/UIScreenSizeContainer.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/managers/LayoutController.h"
#include "gamePlatform/managers/SoundManager.h"
#include "gamePlatform/ui/UIEvents.h"
#include "runtime/motion/Tween.h"

namespace vavar {
namespace {

constexpr std::string_view WIN_LAYOUT = "endLineWin";
constexpr std::string_view LOSE_LAYOUT = "endLineLose";
constexpr Frames UNROLL_TIME{18};
constexpr Frames LABEL_TIME{18};

void playEndSound(std::string_view status) {
    SoundManager& sounds = SoundManager::getInstance();
    sounds.stopAllGroupSounds(SoundManager::GROUP_TYPE_BACKGROUND_MUSIC);
    // Any reason other than a win or a lack of bubbles falls through to the dramatic sound, so a
    // new reason needs its own branch to sound different.
    if (status == EndLevelReason::WIN) {
        sounds.playSoundAdv("WinSound");
    } else if (status == EndLevelReason::BAD_NO_BUBBLES) {
        sounds.playSoundAdv("GameOverSound");
    } else {
        sounds.playSoundAdv("DramaticGameOver");
    }
}

} // namespace

GamePrototypeComponent::GamePrototypeComponent(ComponentInfo info, ComponentControllerInfo args)
    : AbstractComponent(std::move(info), std::move(args)) {}

void GamePrototypeComponent::showEndGame(std::string_view status) {
    // An empty status counts as not won, so it picks the losing layout, and the check below then
    // skips both the tween and the sound.
    const bool won = !status.empty() && !EndLevelReason::isBad(status);
    buildEndLine(won ? WIN_LAYOUT : LOSE_LAYOUT);
    if (!status.empty()) {
        unrollEndLine();
        playEndSound(status);
    }
    DialogManager::closeAllDialogsByClass(DialogBindings::MESSAGE_DIALOG);
}

void GamePrototypeComponent::hideEndGame() {
    _line.reset();
    _label.reset();
    if (const Ref screen = std::exchange(_endScreen, nullptr)) {
        screen->dispose();
    }
}

void GamePrototypeComponent::buildEndLine(std::string_view key) {
    // Nothing else could take an earlier line away, and its shade would cover the next play.
    hideEndGame();

    const auto layout = make<LayoutController>()->initByKey(fmt::format("layout^{}", key));
    // The shade is added before the layout's view, so it lies behind the line and not over it.
    _endScreen = addNew<UIScreenSizeContainer>(false);
    _endScreen->addNew<ScreenSizeShadow>();
    _endScreen->addChild(layout->view());
    layout->view()->setName(std::string(key));

    _line = layout->child("imgLine");
    _label = layout->child("tfLabel");
    if (_label) {
        // The label starts transparent and only `unrollEndLine` fades it in, which is why a line
        // shown without a status stays wordless.
        _label->setAlpha(0);
    }
}

void GamePrototypeComponent::unrollEndLine() {
    if (!_line || !_label) {
        return;
    }
    const auto showLabel = [this] {
        // The screen may have been turned meanwhile.
        _line->dispatchEvent(UIResizeEvent());
        tween(_label, LABEL_TIME).alpha(1);
    };
    // The laid-out width is the tween's target, so it has to be read before the line is collapsed
    // to 0.
    const double fullWidth = _line->width();
    _line->setWidth(0);
    tween(_line, UNROLL_TIME).width(fullWidth).onComplete({this, showLabel});
}

} // namespace vavar
