#pragma once

#include "common/assets/Singleton.h"

namespace vavar {

/// Knows where the assets that are loaded by address lie: on a server, or in the package.
class LoaderManager final : public Singleton<LoaderManager> {
public:
    /// Goes before their paths. It is empty for the package.
    [[nodiscard]] static const std::string& remoteAssetFolder() { return current()._remoteFolder; }

    void initialize(std::string remoteFolder, bool /*keepOldAssets*/ = false) {
        _remoteFolder = std::move(remoteFolder);
    }

    /// Assets are loaded one by one where they are needed, so there is no list to load or search.
    void loadAssetList() {}
    void getResourceByKey(std::string_view /*key*/) {}

private:
    std::string _remoteFolder;
};

} // namespace vavar
