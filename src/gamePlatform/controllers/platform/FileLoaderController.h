#pragma once

#include "gamePlatform/controllers/platform/IFileLoader.h"
#include "runtime/base/Result.h"

#include <map>

namespace vavar {

/// Loads files from the remote asset folder and keeps them for the run. A file that cannot be had
/// raises a "fatalError" `ServerControllerEvent`.
class FileLoaderController : public IFileLoader {
public:
    /// The request always goes past any cache.
    void loadFile(std::string_view url, bool anticache, bool isAbsoluteUrl = false) override;

    [[nodiscard]] std::optional<std::string> getFileData(std::string_view /*url*/) const override {
        return std::nullopt;
    }
    [[nodiscard]] std::optional<std::string> getTextFileDataByUrl(std::string_view url) const override;
    [[nodiscard]] std::optional<std::string> getLoaderContext(std::string_view url) const override;
    [[nodiscard]] bool isLoaded(std::string_view url) const override { return getLoaderContext(url).has_value(); }

protected:
    /// Nothing for no bytes; a byte-order mark is dropped.
    [[nodiscard]] static std::optional<std::string> textOf(std::string_view bytes);

    void announceComplete();
    void announceFailure();

private:
    void onFetched(const std::string& url, Result<std::string>& file);

    /// By the address as the caller gave it; without bytes while the file is on its way.
    std::map<std::string, std::optional<std::string>, std::less<>> _filesByIdentHash;
};

} // namespace vavar
