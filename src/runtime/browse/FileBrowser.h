#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Result.h"

#include <filesystem>
#include <vector>

namespace vavar {

struct FileFilter {
    std::string name;
    /// With their dots.
    std::vector<std::string> extensions;
};

/// Lets a developer pick a file from the disk. Not every system has a dialog for that, so it walks
/// the folders with plain message boxes. It works for as long as it is held.
class FileBrowser final : public Object {
public:
    explicit FileBrowser(FileFilter filter) : _filter(std::move(filter)) {}

    /// Starts in the working directory. The callback hears the file's bytes, or nothing on "Cancel".
    void browse(Callback<const Result<std::string>&> onFile);

private:
    using Path = std::filesystem::path;

    /// The files that the filter takes, and then the folders.
    [[nodiscard]] std::vector<Path> entriesOf(const Path& folder) const;
    void showPage(const Path& folder, std::size_t first);
    void open(const Path& entry);

    FileFilter _filter;
    Callback<const Result<std::string>&> _onFile;
};

} // namespace vavar
