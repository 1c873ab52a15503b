/*
 * Fetches a bitmap by ident, turns it into an image child and reports when the attempt is over.
 * `init` either starts the load or goes straight on with a finished asset; both ways lead to
 * `onAssetEnded`, and `clear` undoes the result. Whether `_asset` and `_picture` are null is the
 * only record of progress.
 */
#include "gamePlatform/display/gfx/GamePrototypeBackground.h"

#include "common/assets/pictures/GameSceneBackgroundAsset.h"
#include "gamePlatform/ApplicationProperties.h"
#include "runtime/base/Log.h"
#include "runtime/display/Texture.h"

namespace vavar {
namespace {

constexpr Point PICTURE_POSITION{-520, -115};

} // namespace

void GamePrototypeBackground::init() {
    if (_ident.empty() || _picture) {
        return;
    }
    if (!_asset) {
        _asset = make<GameSceneBackgroundAsset>();
        _asset->needBitmap().subscribe({this, &GamePrototypeBackground::onAssetEnded}).load(_ident);
    } else if (_asset->isFinished()) {
        onAssetEnded();
    }
}

void GamePrototypeBackground::onAssetEnded() {
    // Listeners run inside the dispatch and may drop the last outside reference, so this one keeps
    // the object alive until the method returns.
    const Ref self(this);
    dispatchEventWith(FILL_COLOR_READY);
    // A listener may have called `clear(true)` during the dispatch, which leaves no asset to take
    // a bitmap from.
    if (!_asset || _picture) {
        return;
    }
    Result<Bitmap> bitmap = _asset->takeBitmap();
    if (!bitmap) {
        logWarning("GamePrototypeBackground: WARNING! Background '{}' is missing or not a picture", _ident);
        return;
    }
    _picture =
        addNew<Image>(Texture::fromBitmap(std::move(*bitmap), {.scale = 1 / ApplicationProperties::ASSET_SCALE}));
    _picture->setPosition(PICTURE_POSITION);
}

void GamePrototypeBackground::clear(bool destroyAsset) {
    if (destroyAsset && _asset) {
        std::exchange(_asset, nullptr)->dispose();
    }
    if (_picture) {
        std::exchange(_picture, nullptr)->dispose();
    }
}

void GamePrototypeBackground::onDispose() {
    clear(true);
    Sprite::onDispose();
}

} // namespace vavar
