#pragma once

#include "common/assets/pictures/ImageAsset.h"

namespace vavar {

/// A compressed texture. Its bytes are kept as they are until a texture is made of them.
class ATFAsset : public ImageAsset {
public:
    using ImageAsset::ImageAsset;

    /// Empty until the asset has succeeded.
    [[nodiscard]] const std::string& content() const { return rawData(); }

    /// Has the bytes decoded into `bitmap` as well.
    ATFAsset& needBitmap(bool value = true);

protected:
    bool prepareAsset(const std::string& bytes) override;

private:
    bool _prepareBitmap = false;
};

} // namespace vavar
