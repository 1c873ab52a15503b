#pragma once

#include "gamePlatform/data/DataServices.h"

#include <vector>

namespace vavar {

class LevelDataAsset;

/// Gives the level prototypes their files from the levels folder that the root file names, for as
/// long as it lives.
class LevelAssetFiles final : public ILevelFiles, private Owner {
public:
    void load(const std::string& fileName, FetchCompletion completion) override;

private:
    std::vector<Ref<LevelDataAsset>> _loading;
};

} // namespace vavar
