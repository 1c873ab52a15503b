#include "common/assets/pictures/ATFAsset.h"

#include "runtime/assets/FileKind.h"

namespace vavar {

ATFAsset& ATFAsset::needBitmap(bool value) {
    _prepareBitmap = value;
    return *this;
}

bool ATFAsset::prepareAsset(const std::string& bytes) {
    if (kindOfFile({}, bytes) != FileKind::picture) {
        fail("It is no picture");
        return false;
    }
    if (_prepareBitmap) {
        decode(bytes);
    }
    return !_prepareBitmap;
}

} // namespace vavar
