/*
 * Parses the bytes and stores the value before calling `parseJSON`, since an override reads it
 * through `content()`; a parse error fails the load.
 */
#include "common/assets/JSONAsset.h"

#include "runtime/base/Json.h"

namespace vavar {

bool JSONAsset::prepareAsset(const std::string& bytes) {
    auto parsed = parseJson(bytes);
    if (!parsed) {
        fail(parsed.error());
        return false;
    }
    _content = std::move(*parsed);
    parseJSON();
    return true;
}

std::string JSONAsset::contentAsText() const {
    return toJson(_content);
}

} // namespace vavar
