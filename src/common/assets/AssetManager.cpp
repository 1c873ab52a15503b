/*
 * Picks the loader for assets by the context, and turns an index file into a table of assets by
 * key. `setContext` has to come before the first load, the index's own included, because that
 * index is an asset which gets its loader here too. When the index ends, `onIndexEnded` makes an
 * asset for each record without loading it.
 */
#include "common/assets/AssetManager.h"

#include "common/assets/AssetFactory.h"
#include "common/assets/loaders/LoaderDisk.h"
#include "common/assets/loaders/LoaderWeb.h"
#include "runtime/base/Log.h"
#include "runtime/io/Gzip.h"

namespace vavar {

Result<std::string> AssetManager::GZ_ENCODER(std::string_view bytes) {
    return gunzip(bytes);
}

AssetManager& AssetManager::setContext(const AssetManagerContext& context) {
    _context = context;
    return *this;
}

Ref<AbstractLoader> AssetManager::createLoader(std::string path) const {
    if (context().loaderClass == AssetManagerContext::LoaderKind::disk) {
        return make<LoaderDisk>(std::move(path));
    }
    return make<LoaderWeb>(std::move(path));
}

void AssetManager::initializeAssetList(std::string_view indexAddress) {
    _indexFile = make<IndexFileAsset>();
    _indexFile->subscribe({this, &AssetManager::onIndexEnded}).load(indexAddress);
}

Asset* AssetManager::findAsset(const std::string& key) const {
    const auto found = _keyIndex.find(key);
    return found == _keyIndex.end() ? nullptr : found->second.get();
}

const AssetManagerContext& AssetManager::context() const {
    if (!_context) {
        throw Error("AssetManagerContext does not set!");
    }
    return *_context;
}

// Runs after a failed index as well; its list has been cleared by then, so nothing is added.
void AssetManager::onIndexEnded(IndexFileAsset& index) {
    for (const auto& [key, info] : index.dataList()) {
        const Ref<Asset> asset = AssetFactory::current().createAssetByData(info);
        _keyIndex[key] = asset;
        for (const Member& entry : info.atlasMap.members()) {
            indexSubTexture(entry.value, asset);
        }
        for (const Value& entry : info.atlasMap.items()) {
            indexSubTexture(entry, asset);
        }
    }
}

void AssetManager::indexSubTexture(const Value& mapEntry, Asset* asset) {
    const Value& subTexture = mapEntry[AssetFactory::SUB_TEXTURE_KEY];
    if (subTexture.hasValue()) {
        // If the asset "a" has a map entry whose sub-texture is named "b", `findAsset` gives the
        // same asset for "a" and "b". A name that is already listed passes to the newer asset.
        _keyIndex[subTexture[AssetFactory::NAME_KEY].toString()] = asset;
    } else {
        logWarning("AssetManager: WARNING! Can't find SubTexture info");
    }
}

} // namespace vavar
