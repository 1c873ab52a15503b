#pragma once

#include "gamePlatform/display/ui/data/UIComponentData.h"
#include "gamePlatform/display/ui/data/UIImage9ScaleGridData.h"

namespace vavar {

/// The settings of a picture, a tiled picture or a clip.
class UIImageData : public UIComponentData {
public:
    using UIComponentData::UIComponentData;

    std::string assetKey = properties.readString("asset_key");
};

/// The settings of a picture whose middle stretches.
class UI9ScaleData final : public UIImageData {
public:
    using UIImageData::UIImageData;

    Rectangle grid = UIImage9ScaleGridData(properties.input()["scale_grid"]);
};

} // namespace vavar
