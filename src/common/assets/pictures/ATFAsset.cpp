#include "common/assets/pictures/ATFAsset.h"

namespace vavar {

ATFAsset& ATFAsset::needBitmap(bool value) {
    _prepareBitmap = value;
    return *this;
}

bool ATFAsset::prepareAsset(const std::string& bytes) {
    if (_prepareBitmap) {
        decode(bytes);
        return false;
    }
    // Only decoding tells a whole picture from a damaged one.
    if (const auto picture = Bitmap::decode(bytes); !picture) {
        fail(picture.error());
        return false;
    }
    return true;
}

} // namespace vavar
