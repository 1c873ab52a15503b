#pragma once

#include "common/assets/Asset.h"

namespace vavar {

/// An animation archive, left undecoded.
class AssetJiv final : public Asset {
public:
    using Asset::Asset;

    [[nodiscard]] const std::string& content() const { return rawData(); }

    /// Without a path it goes back to the one of its info.
    Asset& load(std::string_view path = {}) override {
        return Asset::load(path.empty() && info() ? info()->assetPath : path);
    }
};

} // namespace vavar
