#pragma once

#include "common/assets/Asset.h"
#include "runtime/display/Bitmap.h"

namespace vavar {

class PictureDecoder;

/// Base of the assets that are pictures. One that is decoded stays "status_preparing" meanwhile.
class ImageAsset : public Asset {
public:
    explicit ImageAsset(std::optional<AssetInfo> info = {});
    ~ImageAsset() override;

    /// Null unless the picture has been decoded.
    [[nodiscard]] const Bitmap* bitmap() const { return _bitmap ? &*_bitmap : nullptr; }
    /// Hands the picture over, so that a large one is not held twice. If it has been taken
    /// before, or was never decoded, the bytes are decoded now.
    [[nodiscard]] Result<Bitmap> takeBitmap();

protected:
    /// Ends the load when the picture has been decoded, or cannot be.
    void decode(const std::string& bytes);
    void releaseContent() override;

private:
    void onDecoded(Result<Bitmap>& picture);

    std::unique_ptr<PictureDecoder> _decoder;
    std::optional<Bitmap> _bitmap;
};

} // namespace vavar
