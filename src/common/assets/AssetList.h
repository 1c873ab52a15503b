#pragma once

#include "runtime/base/Value.h"

namespace vavar {

/// The folders of four kinds of files. The "path" object of the root file may move each of them.
class AssetList {
public:
    static constexpr std::string_view UI_DATAFILE = "/data/gui.json.gz";

    static void initialize(Value rootFile);

    [[nodiscard]] static std::string PATH_LEVEL_INFO();
    [[nodiscard]] static std::string PATH_LOCALE();
    [[nodiscard]] static std::string PATH_BG();
    [[nodiscard]] static std::string PATH_SOUNDS();
};

} // namespace vavar
