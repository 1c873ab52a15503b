/*
 * Answers each folder query from one shared reader of the root file, with a built-in folder as the
 * fallback.
 */
#include "common/assets/AssetList.h"

#include "common/utils/SafeReadData.h"

namespace vavar {
namespace {

SafeReadData& root() {
    static SafeReadData reader;
    return reader;
}

} // namespace

void AssetList::initialize(Value rootFile) {
    root() = SafeReadData(std::move(rootFile));
}

std::string AssetList::PATH_LEVEL_INFO() {
    // The final slash matters, as `LevelDataAsset` appends the name directly: "/data/levels/" and
    // "001.xml" give "/data/levels/001.xml".
    return root().readString("path/levels", "/data/levels/");
}

std::string AssetList::PATH_LOCALE() {
    return root().readString("path/locale", "/data/locale/");
}

std::string AssetList::PATH_BG() {
    return root().readString("path/backgrounds", "/img/backgrounds/");
}

std::string AssetList::PATH_SOUNDS() {
    return root().readString("path/sounds", "/sounds_stream/");
}

} // namespace vavar
