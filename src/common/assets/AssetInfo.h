#pragma once

#include "runtime/base/Value.h"

namespace vavar {

/// The values of `AssetInfo::type`.
struct AssetType {
    static constexpr std::string_view PNG_ATLAS = "png_atlas";
    static constexpr std::string_view JIV = "jiv";
    static constexpr std::string_view GZIP = "gz";
    static constexpr std::string_view JSON = "json";
    static constexpr std::string_view UNKNOWN{};
};

/// Describes an asset: a record of the asset index, or `{.key = url, .assetPath = url}`.
struct AssetInfo {
    [[nodiscard]] static AssetInfo read(const Value& record);

    /// Assets are not told apart by their content.
    [[nodiscard]] std::string hash() const { return {}; }

    std::string key;
    std::string type;
    std::string size;
    /// The name of a map, which the index replaces with the map itself.
    Value atlasMap;
    /// Where the asset loads from unless it is given another path.
    std::string assetPath;
};

} // namespace vavar
