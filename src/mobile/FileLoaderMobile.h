#pragma once

#include "gamePlatform/controllers/platform/FileLoaderController.h"

#include <set>

namespace vavar {

/// Serves the files that are packaged with the game. Each request is answered on the next frame:
/// with "complete", or with "fatalError" if there is no such file.
class FileLoaderMobile final : public FileLoaderController {
public:
    void loadFile(std::string_view url, bool anticache, bool isAbsoluteUrl = false) override;

    /// Reads the file now, provided that it was asked for under that very address.
    [[nodiscard]] std::optional<std::string> getTextFileDataByUrl(std::string_view url) const override;
    /// True for every packaged file, asked for or not.
    [[nodiscard]] bool isLoaded(std::string_view url) const override;

private:
    std::set<std::string, std::less<>> _requested;
};

} // namespace vavar
