#pragma once

#include <filesystem>

namespace vavar {

/// Holds a folder for one process, so that two copies of the game never write the same files. The
/// system lets go of it when the process ends, however it ends.
class FolderLock {
public:
    /// Makes the folder if it is missing. Throws a `FatalError` that names the folder and the reason
    /// when it is not held: another process holds it, the folder cannot be made or written, or its
    /// lock file cannot be taken (a directory or a link in its place, no permission). A link there is
    /// never followed, so nothing else is opened or made through it.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// The file in the folder that carries the lock.
    static constexpr const char* FILE_NAME = ".lock";

private:
    int _file = -1;
};

} // namespace vavar
