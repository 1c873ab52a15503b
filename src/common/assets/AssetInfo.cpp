/*
 * Reads one index record into an `AssetInfo`, leaving `atlas_map` as a raw value for
 * `IndexFileAsset` to resolve.
 */
#include "common/assets/AssetInfo.h"

namespace vavar {

AssetInfo AssetInfo::read(const Value& record) {
    return {.key = record["key"].toString(),
            .type = record["type"].toString(),
            .size = record["size"].toString(),
            .atlasMap = record["atlas_map"],
            .assetPath = record["assetPath"].toString()};
}

} // namespace vavar
