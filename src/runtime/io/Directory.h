#pragma once

#include "runtime/base/Result.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace vavar {

/// A folder whose files are named by local addresses such as "/img/gui.png?v=2". A leading "/"
/// is the folder itself, a query is dropped, and no address leads outside.
class Directory {
public:
    explicit Directory(const std::filesystem::path& root);

    [[nodiscard]] const std::filesystem::path& root() const { return _root; }

    Result<std::filesystem::path> resolve(std::string_view address) const;

    /// True if the address names a file.
    [[nodiscard]] bool exists(std::string_view address) const;
    Result<std::string> read(std::string_view address) const;
    /// Replaces the file atomically.
    Result<void> write(std::string_view address, std::string_view bytes) const;

    /// The addresses of all files in and below that folder, sorted, each starting with "/".
    [[nodiscard]] std::vector<std::string> list(std::string_view folder = "/") const;

private:
    std::filesystem::path _root;
};

} // namespace vavar
