#pragma once

#include "common/assets/loaders/AbstractLoader.h"

namespace vavar {

/// Loads by address: a web address from its server, any other from the package.
class LoaderWeb final : public AbstractLoader {
public:
    using AbstractLoader::AbstractLoader;

    AbstractLoader& load() override;
    /// Nothing is sent.
    AbstractLoader& save(std::string_view /*content*/) override { return *this; }
};

} // namespace vavar
