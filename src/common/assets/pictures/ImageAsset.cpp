/*
 * Keeps a decoder while a picture is being decoded, then the bitmap that `onDecoded` takes from
 * it, which also ends the load.
 */
#include "common/assets/pictures/ImageAsset.h"

#include "runtime/assets/PictureDecoder.h"

namespace vavar {

ImageAsset::ImageAsset(std::optional<AssetInfo> info) : Asset(std::move(info)) {}

// Defined here because `PictureDecoder` is incomplete in the header, where `unique_ptr` could not
// delete it.
ImageAsset::~ImageAsset() = default;

Result<Bitmap> ImageAsset::takeBitmap() {
    if (!_bitmap) {
        return Bitmap::decode(rawData());
    }
    // Leaves `_bitmap` empty, so `bitmap()` is null from now on.
    return *std::exchange(_bitmap, std::nullopt);
}

void ImageAsset::decode(const std::string& bytes) {
    _decoder = std::make_unique<PictureDecoder>(bytes, PictureDecoder::Completion(this, &ImageAsset::onDecoded));
}

void ImageAsset::releaseContent() {
    _decoder.reset();
    _bitmap.reset();
}

void ImageAsset::onDecoded(Result<Bitmap>& picture) {
    _decoder.reset();
    if (picture) {
        _bitmap = std::move(*picture);
        setAsseetAsReady();
    } else {
        fail(picture.error());
    }
}

} // namespace vavar
