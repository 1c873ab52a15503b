#pragma once

#include "common/assets/Asset.h"
#include "common/assets/Singleton.h"
#include "runtime/io/Xml.h"

#include <map>

namespace vavar {

/// Makes the asset that a record of the index describes.
class AssetFactory final : public Singleton<AssetFactory> {
public:
    static constexpr std::string_view SUB_TEXTURE_KEY = "SubTexture";
    static constexpr std::string_view NAME_KEY = "name";

    AssetFactory() { initAssetTypes(); }

    /// Throws for a type that has no kind of asset.
    [[nodiscard]] Ref<Asset> createAssetByData(const AssetInfo& info) const;

    /// Always empty: no kind of asset here is an atlas.
    [[nodiscard]] Xml createAtlasXmlMap(const Value& /*data*/) const { return {}; }

private:
    void initAssetTypes();

    std::map<std::string_view, Ref<Asset> (*)(const AssetInfo&)> _kinds;
};

} // namespace vavar
