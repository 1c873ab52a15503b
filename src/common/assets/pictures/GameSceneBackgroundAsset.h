#pragma once

#include "common/assets/AssetList.h"
#include "common/assets/LoaderManager.h"
#include "common/assets/pictures/ATFAsset.h"

namespace vavar {

/// A picture of the backgrounds folder.
class GameSceneBackgroundAsset final : public ATFAsset {
public:
    using ATFAsset::ATFAsset;

    /// Takes the background's name, such as "3". Without one it loads the path that it has.
    Asset& load(std::string_view name = {}) override {
        if (name.empty()) {
            return Asset::load();
        }
        return Asset::load(LoaderManager::remoteAssetFolder() + AssetList::PATH_BG() + std::string(name) + ".atf");
    }
};

} // namespace vavar
