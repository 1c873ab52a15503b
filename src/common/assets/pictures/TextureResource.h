#pragma once

#include "common/assets/Asset.h"
#include "common/assets/pictures/Resource.h"
#include "runtime/display/Texture.h"

namespace vavar {

/// Loads a `PNGAsset` or an `ATFAsset` and makes a texture of it:
/// `_picture = make<TextureResource>(make<PNGAsset>(AssetInfo{.assetPath = url}), 1);`
/// `_picture->subscribe({this, &Dialog::onPicture});`
class TextureResource final : public Resource {
public:
    /// The scale multiplies the one that a compressed texture states. By default it is the asset
    /// manager's.
    explicit TextureResource(Asset* asset, std::optional<double> scale = {});

    /// Null until the resource has completed, and after a failure.
    [[nodiscard]] Texture* texture() const { return _texture; }
    [[nodiscard]] std::string key() const { return _asset->key(); }

    Resource& load() override;

protected:
    void unload() override;

private:
    void onAssetEnded();
    [[nodiscard]] Result<Ref<Texture>> makeTexture() const;

    Ref<Asset> _asset;
    double _scale;
    Ref<Texture> _texture;
};

} // namespace vavar
