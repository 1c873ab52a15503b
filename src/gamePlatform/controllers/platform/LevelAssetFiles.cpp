/*
 * Loads each level file through an asset of its own, which the list holds until its outcome is
 * known.
 */
#include "gamePlatform/controllers/platform/LevelAssetFiles.h"

#include "common/assets/LevelDataAsset.h"
#include "runtime/io/Url.h"

#include <fmt/core.h>

namespace vavar {

namespace {

Result<std::string> outcomeOf(const LevelDataAsset& asset) {
    if (!asset.isSuccess()) {
        return Failure{fmt::format("cannot load {}", withoutQuery(asset.path()))};
    }
    return asset.content();
}

} // namespace

void LevelAssetFiles::load(const std::string& fileName, FetchCompletion completion) {
    const auto onFinished = [this, completion = std::move(completion)](LevelDataAsset& asset) {
        Result<std::string> file = outcomeOf(asset);
        // The outcome was copied out first, since this drops the list's hold on the asset. The
        // completion runs last and may itself call `load`.
        std::erase(_loading, &asset);
        completion(file);
    };
    _loading.push_back(make<LevelDataAsset>());
    _loading.back()->subscribe({static_cast<Owner*>(this), onFinished}).load(fileName);
}

} // namespace vavar
