#pragma once

#include "runtime/base/EventDispatcher.h"

#include <optional>
#include <string>

namespace vavar {

/// Gives the text of a file by its address. "complete" does not name the file, so every listener
/// hears of every file and asks `isLoaded` about its own.
class IFileLoader : public EventDispatcher {
public:
    virtual void loadFile(std::string_view url, bool anticache, bool isAbsoluteUrl = false) = 0;

    [[nodiscard]] virtual std::optional<std::string> getFileData(std::string_view url) const = 0;
    [[nodiscard]] virtual std::optional<std::string> getTextFileDataByUrl(std::string_view url) const = 0;
    /// The loaded bytes.
    [[nodiscard]] virtual std::optional<std::string> getLoaderContext(std::string_view url) const = 0;
    [[nodiscard]] virtual bool isLoaded(std::string_view url) const = 0;
};

} // namespace vavar
