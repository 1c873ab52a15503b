#pragma once

#include "common/assets/JSONAsset.h"

#include <map>

namespace vavar {

/// The gzipped index of the assets on a server.
class IndexFileAsset final : public JSONAsset {
public:
    explicit IndexFileAsset(std::optional<AssetInfo> info = {});

    /// By key; empty unless the asset has succeeded.
    [[nodiscard]] const std::map<std::string, AssetInfo>& dataList() const { return _dataList; }

protected:
    void parseJSON() override;
    void releaseContent() override;

private:
    std::map<std::string, AssetInfo> _dataList;
};

} // namespace vavar
