#include "runtime/io/FolderLock.h"

#include "runtime/base/Errors.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vavar {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void refuse(const fs::path& folder, std::string_view reason) {
    throw FatalError(fmt::format("Cannot keep the game's data in {}: {}", folder.string(), reason));
}

std::string whyNotOpened(int error) {
    switch (error) {
    case ELOOP:
        return fmt::format("{} is a symbolic link", FolderLock::FILE_NAME);
    case EISDIR:
        return fmt::format("{} is a directory", FolderLock::FILE_NAME);
    default:
        return fmt::format("{} cannot be opened ({})", FolderLock::FILE_NAME, std::strerror(error));
    }
}

} // namespace

FolderLock::FolderLock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && !fs::is_directory(folder, error)) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) {
        refuse(folder, fmt::format("it cannot be made a directory ({})", error.message()));
    }
    // A folder that takes no file would let the game play on and save nothing.
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        refuse(folder, fmt::format("it cannot be written ({})", std::strerror(errno)));
    }

    const fs::path file = folder / FILE_NAME;
    // Not inherited by a program that this one starts, so that only this process holds it. A link is
    // not followed: a lock held through one to the saved state would move with the state's next
    // replacement, and a dangling one would make its target. Nor does it wait on what is not a file.
    _file = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
    if (_file < 0) {
        refuse(folder, whyNotOpened(errno));
    }
    struct stat opened {};
    if (::fstat(_file, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(_file);
        _file = -1;
        refuse(folder, fmt::format("{} is not a regular file", FILE_NAME));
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
        refuse(folder, fmt::format("{} cannot be locked ({})", FILE_NAME, std::strerror(reason)));
    }
}

FolderLock::~FolderLock() {
    if (_file >= 0) {
        ::close(_file);
    }
}

} // namespace vavar
