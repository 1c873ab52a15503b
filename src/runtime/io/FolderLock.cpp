#include "runtime/io/FolderLock.h"

#include "runtime/base/Errors.h"
#include "runtime/base/Log.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vavar {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / FILE_NAME;
    // Not inherited by a program that this one starts, so that only this process holds it.
    _file = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_file < 0) {
        logWarning("Cannot lock {}: {}", folder.string(), std::strerror(errno));
        return;
    }
    // A lock of the open file, not of the process, so that no other handle on the file frees it.
    while (::flock(_file, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        if (reason == EINTR) {
            continue;
        }
        ::close(_file);
        _file = -1;
        if (reason == EWOULDBLOCK) {
            throw FatalError(fmt::format("Another copy of the game is using {}", folder.string()));
        }
        logWarning("Cannot lock {}: {}", folder.string(), std::strerror(reason));
        return;
    }
}

FolderLock::~FolderLock() {
    if (_file >= 0) {
        ::close(_file);
    }
}

} // namespace vavar
