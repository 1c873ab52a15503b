#pragma once

#include "common/assets/loaders/AbstractLoader.h"

namespace vavar {

/// Loads from the package alone, and saves to the user's desktop.
class LoaderDisk final : public AbstractLoader {
public:
    using AbstractLoader::AbstractLoader;

    AbstractLoader& load() override;
    AbstractLoader& save(std::string_view content) override;

private:
    void readFile();
};

} // namespace vavar
