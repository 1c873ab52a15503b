/*
 * Shows the splash in two phases. initializeNative() puts the parts on the native stage and
 * listens for its resizes; initializeVellum() later moves the same parts into a container of the
 * game. In both, refresh() picks the picture by the window's shape, has picture() make it on first
 * demand, and lays out the rest at that picture's scale. The native stage must be given first, as
 * it remains the source of the window's size. disposeAndRemove() also clears the picture sources,
 * which turns a later refresh() into a no-op.
 */
#include "gamePlatform/display/screen/StartScreenBackground.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/display/screen/Covering.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TexturePage.h"
#include "runtime/text/TextField.h"

#include <limits>

namespace vavar {
namespace {

Ref<Image> imageOf(Texture* texture) {
    return texture ? make<Image>(texture) : nullptr;
}

std::string withFirstNumber(std::string text, int number) {
    constexpr std::string_view DIGITS = "0123456789";
    const std::size_t start = text.find_first_of(DIGITS);
    if (start != std::string::npos) {
        // Only the first run of digits changes: "Loading 0%" with 45 becomes "Loading 45%". If the
        // digits end the text, the search gives npos, and replace() cuts the oversized count to
        // what is left.
        text.replace(start, text.find_first_not_of(DIGITS, start) - start, std::to_string(number));
    }
    return text;
}

/// Lets the picture's page hold no more of its pixels than the screen shows of them.
void expectDrawnAsPlaced(const Image& picture) {
    const DisplayEngine* engine = DisplayEngine::current();
    if (!engine || !picture.stage() || !picture.texture()) {
        return;
    }
    // The picture's scale counts in its own stage's units. With content scale factors of 2 there
    // and 1 on the engine's stage, a scale of 0.5 becomes 1.
    const double toStageUnits = picture.stage()->contentScaleFactor() / engine->stage().contentScaleFactor();
    picture.texture()->page().expectDrawnAtScale(picture.scale() * toStageUnits);
}

template <class T>
void disposeAndDrop(Ref<T>& object) {
    if (object) {
        // The member is already null when dispose() runs, so nothing called from there finds a
        // half-disposed object in it.
        std::exchange(object, nullptr)->dispose();
    }
}

} // namespace

StartScreenBackground::StartScreenBackground(Picture portrait, Picture landscape, Texture* firstLogo,
                                             Texture* secondLogo, JivClip* progressClip)
    : _landscapeSource(std::move(landscape)),
      _portraitSource(std::move(portrait)),
      _progressClip(progressClip),
      // The analyzer does not follow a count that lives in the object, and sees these two leak.
      // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
      _firstLogo(imageOf(firstLogo)),
      // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
      _secondLogo(imageOf(secondLogo)) {}

void StartScreenBackground::initializeNative(Stage& nativeStage) {
    _nativeStage = &nativeStage;
    moveTo(nativeStage);
    nativeStage.addEventListener(Event::RESIZE, {this, &StartScreenBackground::refresh},
                                 std::numeric_limits<int>::min());
    setProgress(0);
    refresh();
}

void StartScreenBackground::initializeVellum(DisplayObjectContainer& container) {
    disposeAndDrop(_progressClip);
    // Must be set before refresh(), since viewport() measures in the game's units from here on.
    _inGameDisplay = true;
    moveTo(container);
    refresh();
}

void StartScreenBackground::refresh() {
    if (!_nativeStage || !_portraitSource) {
        return;
    }
    const Rectangle view = viewport();
    const bool upright = view.height > view.width;
    Image& picture = this->picture(upright);
    picture.setVisible(true);
    // The other picture is hidden and kept, so turning back needs no second call to its source. It
    // is null until its orientation has been shown.
    if (Image* other = upright ? _landscape.get() : _portrait.get()) {
        other->setVisible(false);
    }
    cover(picture, view);
    expectDrawnAsPlaced(picture);

    const double scale = picture.scale();
    // The gap shrinks and grows with the picture: at a scale of 0.5 the 20 units become 10.
    // Negative amounts draw the edges inwards.
    const Rectangle inner = view.inflated(-LOGO_GAP * scale, -LOGO_GAP * scale);
    for (Image* logo : {_firstLogo.get(), _secondLogo.get()}) {
        if (logo) {
            logo->setScale(scale);
            // The first logo goes to the right corner and the second to the left, both at the
            // bottom and on whole units.
            const double x = logo == _firstLogo ? inner.right() - logo->width() : inner.x;
            logo->setPosition(std::trunc(x), std::trunc(inner.bottom() - logo->height()));
        }
    }
    if (_progressClip) {
        _progressClip->setScale(scale);
        _progressClip->setPosition(view.center().x, view.bottom());
    }
}

void StartScreenBackground::setProgress(double ratio) {
    if (!_progressClip) {
        return;
    }
    // Cuts instead of rounding: 0.999 gives 99, so 100 waits until the ratio reaches 1.
    const int percent = static_cast<int>(ratio * 100);
    if (auto* label = as<TextField>(_progressClip->getPart("progress_text"))) {
        label->setText(withFirstNumber(label->text(), percent));
    }
    if (DisplayObject* bar = _progressClip->getPart("progress_bar")) {
        bar->setScaleX(ratio);
    }
    onProgress(percent);
}

void StartScreenBackground::disposeAndRemove() {
    cancelCallbacks();
    _portraitSource = nullptr;
    _landscapeSource = nullptr;
    disposeAndDrop(_progressClip);
    for (Ref<Image>* image : {&_landscape, &_portrait, &_firstLogo, &_secondLogo}) {
        disposeAndDrop(*image);
    }
}

void StartScreenBackground::moveTo(DisplayObjectContainer& container) {
    // Remembered so that picture() can add the other orientation's picture later.
    _container = &container;
    // The order sets the depth: pictures at the bottom, then the progress clip, then the logos.
    for (DisplayObject* part :
         std::initializer_list<DisplayObject*>{_landscape, _portrait, _progressClip, _firstLogo, _secondLogo}) {
        if (part) {
            container.addChild(part);
        }
    }
}

Image& StartScreenBackground::picture(bool upright) {
    Ref<Image>& image = upright ? _portrait : _landscape;
    if (!image) {
        image = make<Image>((upright ? _portraitSource : _landscapeSource)());
        image->setName("splash");
        if (DisplayObjectContainer* container = _container.get()) {
            // Begins above all children and sinks to the lowest of the splash's own parts. With
            // those at 3, 4 and 5 the picture goes in at 3: beneath them, yet above whatever else
            // lies lower in the container.
            int below = container->numChildren();
            for (DisplayObject* part :
                 std::initializer_list<DisplayObject*>{_landscape, _portrait, _progressClip, _firstLogo, _secondLogo}) {
                if (part && part != image && part->parent() == container) {
                    below = std::min(below, container->getChildIndex(part));
                }
            }
            container->addChildAt(image, below);
        }
    }
    return *image;
}

Rectangle StartScreenBackground::viewport() const {
    const Size window{_nativeStage->stageWidth(), _nativeStage->stageHeight()};
    // In the game the view has a fixed width and the height follows. If that width were 600, a
    // window of 1200 by 900 would give a scale of 0.5 and a view of 600 by 450.
    const double scale = _inGameDisplay ? ApplicationProperties::PORTRAIT_STAGE_WIDTH / window.width : 1;
    return {0, 0, window.width * scale, window.height * scale};
}

} // namespace vavar
