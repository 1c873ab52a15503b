#pragma once

#include "common/assets/AssetManagerContext.h"
#include "common/assets/IndexFileAsset.h"
#include "common/assets/Singleton.h"
#include "runtime/base/Result.h"

namespace vavar {

/// Gives assets their loaders, of the kind that the launcher has chosen with `setContext`. It can
/// also read an index of assets and keep them by key.
class AssetManager final : public Singleton<AssetManager>, public Owner {
public:
    /// The gzip decoder of all assets.
    static Result<std::string> GZ_ENCODER(std::string_view bytes);

    AssetManager& setContext(const AssetManagerContext& context);

    /// These throw until a context is set.
    [[nodiscard]] double assetScale() const { return context().assetScale; }
    [[nodiscard]] Ref<AbstractLoader> createLoader(std::string path) const;

    void initializeAssetList(std::string_view indexAddress);
    /// The indexed asset that has this key, or a sub-texture of this name; otherwise null.
    [[nodiscard]] Asset* findAsset(const std::string& key) const;
    /// Textures come from a `TextureResource` instead.
    void getTextureByKey(std::string_view /*key*/) const {}

private:
    [[nodiscard]] const AssetManagerContext& context() const;
    void onIndexEnded(IndexFileAsset& index);
    void indexSubTexture(const Value& mapEntry, Asset* asset);

    std::optional<AssetManagerContext> _context;
    Ref<IndexFileAsset> _indexFile;
    std::map<std::string, Ref<Asset>> _keyIndex;
};

} // namespace vavar
