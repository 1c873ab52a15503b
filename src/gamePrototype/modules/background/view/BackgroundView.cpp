#include "gamePrototype/modules/background/view/BackgroundView.h"

#include "common/assets/LoaderManager.h"
#include "gamePlatform/Assets.h"
#include "runtime/base/Numbers.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"

namespace vavar::match3 {
namespace {

using PlatformAssets = vavar::Assets;

constexpr Size DESIGN_SIZE{1024, 683};
constexpr Color SKY = 0x9adcf7;

/// The one view that wants a picture. A load may outlast the view that asked for it, and by then
/// the next level may be waiting for the very same file.
Weak<BackgroundView> latestView;

} // namespace

void BackgroundView::updateImage(std::string_view number) {
    releaseTexture();
    _pictureName = std::to_string(std::int64_t{toInt32(parseNumber(number))} + 1);
    latestView = this;
    show(make<Quad>(1, 1, SKY));

    PlatformAssets::enqueue(fmt::format("{}{}{}.atf", LoaderManager::remoteAssetFolder(), PATH_BG, _pictureName));
    PlatformAssets::loadQueue(Callback<>::unowned([name = _pictureName] {
        if (latestView && latestView->_pictureName == name) {
            latestView->onLoadEnded();
        } else {
            PlatformAssets::disposeTexture(name);
        }
    }));
}

void BackgroundView::onLoadEnded() {
    if (Texture* texture = PlatformAssets::getTexture(_pictureName)) {
        const auto picture = make<Image>(texture);
        picture->setName("levelBackground");
        // It is opaque and covers the whole screen, so blending it would be the frame's dearest work.
        picture->setBlendMode(BlendMode::none);
        show(picture);
    }
}

void BackgroundView::show(DisplayObject* back) {
    removeChildren(true);
    _back = back;
    addChild(back);
    resizeOnLoad();
}

void BackgroundView::resizeOnLoad() {
    if (!_back || !_levelScreen) {
        return;
    }
    const Rectangle screen = _levelScreen->localBounds();
    const double side = std::max(std::trunc(screen.height) * DESIGN_SIZE.width / DESIGN_SIZE.height,
                                 // Rounded up, or a seam would show at the right edge.
                                 std::ceil(screen.width));
    _back->setSize(side, side);
    _back->setX((screen.width - side) / 2);
}

void BackgroundView::releaseTexture() {
    const std::string name = std::exchange(_pictureName, {});
    // At the end of a run the store may have gone first.
    if (!name.empty() && PlatformAssets::verbose()) {
        PlatformAssets::disposeTexture(name);
    }
}

void BackgroundView::onDispose() {
    releaseTexture();
    _back.reset();
    BaseSprite::onDispose();
}

} // namespace vavar::match3
