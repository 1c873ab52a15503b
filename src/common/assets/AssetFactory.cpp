/*
 * Makes assets through a table from type name to creating function, which the constructor fills by
 * way of `initAssetTypes`.
 */
#include "common/assets/AssetFactory.h"

#include "common/assets/AssetJiv.h"
#include "common/assets/JSONAsset.h"

#include <fmt/core.h>

namespace vavar {
namespace {

template <class Kind>
Ref<Asset> create(const AssetInfo& info) {
    return make<Kind>(info);
}

} // namespace

Ref<Asset> AssetFactory::createAssetByData(const AssetInfo& info) const {
    const auto kind = _kinds.find(info.type);
    if (kind == _kinds.end()) {
        throw Error(fmt::format("AssetFactory: ERROR! Asset type '{}' does not registered!", info.type));
    }
    return kind->second(info);
}

void AssetFactory::initAssetTypes() {
    // Types without an entry here, such as "png_atlas" and "gz", make `createAssetByData` throw.
    _kinds[AssetType::JSON] = create<JSONAsset>;
    _kinds[AssetType::JIV] = create<AssetJiv>;
}

} // namespace vavar
