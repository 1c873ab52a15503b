/*
 * Builds the whole path anew from server folder, levels folder and name, so cache breaker suffixes
 * do not pile up.
 */
#include "common/assets/LevelDataAsset.h"

#include "common/assets/AssetList.h"
#include "common/assets/LoaderManager.h"

namespace vavar {

LevelDataAsset::LevelDataAsset(std::optional<AssetInfo> info) : Asset(std::move(info)) {
    useCb();
}

Asset& LevelDataAsset::load(std::string_view name) {
    return Asset::load(LoaderManager::remoteAssetFolder() + AssetList::PATH_LEVEL_INFO() + std::string(name));
}

} // namespace vavar
