#pragma once

#include "runtime/assets/AssetLibrary.h"

namespace vavar::match3 {

/// The match-3 module's own asset store, apart from the platform's. Making one installs it as its
/// thread's instance.
class Assets final : public AssetLibrary {
public:
    /// Throws while the module is not loaded.
    [[nodiscard]] static Assets& instance();

    Assets();
    ~Assets() override;
};

} // namespace vavar::match3
