#pragma once

#include <filesystem>

namespace vavar {

/// Holds a folder for one process, so that two copies of the game never write the same files. The
/// system lets go of it when the process ends, however it ends.
class FolderLock {
public:
    /// Makes the folder if it is missing. Throws a `FatalError` that says so if another process
    /// holds it. Where no lock can be taken at all, as on a folder that cannot be written, it holds
    /// nothing and logs why.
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
