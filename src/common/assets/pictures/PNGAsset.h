#pragma once

#include "common/assets/pictures/ImageAsset.h"

namespace vavar {

/// A PNG or JPEG picture, decoded.
class PNGAsset final : public ImageAsset {
public:
    using ImageAsset::ImageAsset;

    [[nodiscard]] const Bitmap* content() const { return bitmap(); }

protected:
    bool prepareAsset(const std::string& bytes) override {
        decode(bytes);
        return false;
    }
};

} // namespace vavar
