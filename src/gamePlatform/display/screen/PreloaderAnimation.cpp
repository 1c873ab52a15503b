/*
 * Stacks a shade, a clip and a hint, and can slip a picture beneath them. onCreate() builds the
 * lasting parts and ties layOut() to arrival on the stage and to resizes. layOut() fits shade,
 * clip and picture to the size that UIController reports, and relies on the shade being there; the
 * hint lies in a container of its own.
 */
#include "gamePlatform/display/screen/PreloaderAnimation.h"

#include "gamePlatform/Assets.h"
#include "gamePlatform/controllers/localization/LocalizationController.h"
#include "gamePlatform/display/Application.h"
#include "gamePlatform/display/screen/Covering.h"
#include "gamePlatform/display/ui/view/UIScreenSizeContainer.h"
#include "gamePlatform/ui/UIController.h"
#include "gamePlatform/ui/UIFactory.h"
#include "jiv/JivClip.h"
#include "runtime/base/Random.h"
#include "runtime/display/Quad.h"

namespace vavar {
namespace {

constexpr double SHADE_ALPHA = 0.8;
constexpr std::string_view HINT_LAYOUT = "layout^Preloader";

} // namespace

std::optional<std::string> PreloaderAnimation::getRandomHint() {
    const ValueObject& hints = Application::locale()->getSourceObject("hints").members();
    if (hints.empty()) {
        return std::nullopt;
    }
    // The empty case has left above, so there is at least one member to pick from.
    return hints.begin()[Random::shared().below(static_cast<int>(hints.size()))].value.toString();
}

void PreloaderAnimation::onCreate() {
    setName("preloader");
    // One unit square for now; layOut() gives it the screen's size.
    _shade = addNew<Quad>(1, 1, 0x000000);
    _shade->setAlpha(SHADE_ALPHA);
    if (Timeline* timeline = Assets::getJivTimeline("PreloaderDialog")) {
        _clip = addNew<JivClip>(timeline);
    }
    // Without a layout that builds an element, the preloader shows no hint.
    const Ref<UIComponent> hint =
        UIFactory::inst().hasKey(HINT_LAYOUT) ? UIFactory::inst().createViewElement(HINT_LAYOUT) : nullptr;
    if (hint) {
        _hint = make<LayoutController>()->initByComponent(hint);
        // The preloader's layer already lies at the screen's corner.
        addNew<UIScreenSizeContainer>(false)->addChild(hint);
    }
    addEventListener(DisplayEvent::ADDED_TO_STAGE, {this, &PreloaderAnimation::layOut});
    addEventListener(UIResizeEvent::RESIZE, {this, &PreloaderAnimation::layOut});
    layOut();
}

void PreloaderAnimation::setBackground(Texture* texture) {
    // The member is emptied before the old image is disposed, so background() cannot reach a
    // disposed image.
    if (const Ref<Image> old = std::exchange(_background, nullptr)) {
        old->dispose();
    }
    if (texture) {
        _background = make<Image>(texture);
        // Index 0 keeps the picture under the shade, which darkens it, and under the clip and the
        // hint.
        addChildAt(_background, 0);
        layOut();
    }
}

void PreloaderAnimation::setHint(const std::optional<std::string>& hint) {
    if (_hint && !stage()) {
        // No hint hides the whole view, not just its text.
        _hint->view()->setVisible(hint.has_value());
        _hint->setLabelText("text", hint.value_or(""));
    }
}

void PreloaderAnimation::layOut() {
    const Rectangle screen{0, 0, UIController::inst().screenWidth(), UIController::inst().screenHeight()};
    _shade->setSize(screen.width, screen.height);
    if (_clip) {
        _clip->setPosition(screen.center());
    }
    if (_background) {
        cover(*_background, screen);
    }
}

} // namespace vavar
