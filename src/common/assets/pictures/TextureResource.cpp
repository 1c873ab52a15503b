/*
 * Turns the content of an image asset into a texture and reports the outcome through complete().
 * load() goes straight to onAssetEnded() if the asset has already succeeded, or else subscribes it
 * to the asset. makeTexture() hands back the texture or the reason there is none, which is logged.
 */
#include "common/assets/pictures/TextureResource.h"

#include "common/assets/AssetManager.h"
#include "common/assets/pictures/ATFAsset.h"
#include "common/assets/pictures/PNGAsset.h"
#include "runtime/base/Log.h"

namespace vavar {

TextureResource::TextureResource(Asset* asset, std::optional<double> scale)
    : _asset(asset), _scale(scale ? *scale : AssetManager::current().assetScale()) {}

Resource& TextureResource::load() {
    if (_asset->isSuccess()) {
        onAssetEnded();
    } else {
        // In this order, or an asset that failed before would answer with that old failure.
        _asset->load().subscribe({this, &TextureResource::onAssetEnded});
    }
    return *this;
}

void TextureResource::unload() {
    _texture.reset();
    _asset->unload();
}

void TextureResource::onAssetEnded() {
    if (const auto texture = makeTexture()) {
        _texture = *texture;
    } else {
        logDebug("TextureResource: no texture of '{}': {}", _asset->path(), texture.error());
    }
    complete(_texture != nullptr);
}

Result<Ref<Texture>> TextureResource::makeTexture() const {
    // _scale is not applied to this bitmap, only to a decoded ATF below. A PNG without content
    // falls through to the "no bytes" failure.
    if (const auto* png = as<PNGAsset>(_asset); png && png->content()) {
        return Texture::fromBitmap(*png->content());
    }
    const auto* atf = as<ATFAsset>(_asset);
    if (!atf || atf->content().empty()) {
        return Failure{"asset has no bytes."};
    }
    auto picture = Bitmap::decode(atf->content());
    if (!picture) {
        return picture.failure();
    }
    // A picture scale of 2 and a _scale of 0.5 give 1.
    picture->setScale(picture->scale() * _scale);
    return Texture::fromBitmap(std::move(*picture));
}

} // namespace vavar
