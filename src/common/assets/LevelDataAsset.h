#pragma once

#include "common/assets/Asset.h"

namespace vavar {

/// A file of the levels folder, always loaded past any cache.
class LevelDataAsset final : public Asset {
public:
    explicit LevelDataAsset(std::optional<AssetInfo> info = {});

    /// The file's text; empty until the asset has succeeded.
    [[nodiscard]] const std::string& content() const { return rawData(); }

    /// Takes the file's name, such as "001.xml".
    Asset& load(std::string_view name) override;
};

} // namespace vavar
