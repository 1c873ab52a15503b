/*
 * Turns the parsed index into records by key before the subscribers hear of it, and puts the atlas
 * maps in place of their names.
 */
#include "common/assets/IndexFileAsset.h"

#include "runtime/base/Log.h"

namespace vavar {
namespace {

void linkAtlasMap(AssetInfo& info, const Value& maps) {
    const std::string name = info.atlasMap.toString();
    if (maps.has(name)) {
        // A name that is not found stays in the record as it is, and the asset is still listed.
        info.atlasMap = maps[name];
    } else {
        logWarning("WARNING! Asset '{}' has link to a map '{}', but the map does not described!", info.key, name);
    }
}

} // namespace

IndexFileAsset::IndexFileAsset(std::optional<AssetInfo> info) : JSONAsset(std::move(info)) {
    gzipped();
}

void IndexFileAsset::parseJSON() {
    _dataList.clear();
    const Value maps = safeData().safeRead("atlas_maps");
    for (const Value& record : content()["asset_list"].items()) {
        AssetInfo info = AssetInfo::read(record);
        if (info.atlasMap.toBool()) {
            linkAtlasMap(info, maps);
        }
        // Of two records with the same key, the later one wins.
        _dataList[info.key] = info;
    }
}

void IndexFileAsset::releaseContent() {
    JSONAsset::releaseContent();
    _dataList.clear();
}

} // namespace vavar
