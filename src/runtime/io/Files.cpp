/*
 * Reads whole files and replaces them by way of a draft. `replaceFile` writes and syncs the draft
 * beside the target, renames it over the target and then syncs the folder, so that a reader finds
 * either the old contents or the new. A failed write removes its draft, and drafts left by writers
 * that have ended are cleared before the next write to the same file.
 */
#include "runtime/io/Files.h"

#include "runtime/base/Log.h"

#include <fmt/core.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace vavar {
namespace {

namespace fs = std::filesystem;

Failure failure(std::string_view action, const fs::path& path, std::error_code error) {
    return {fmt::format("Cannot {} {}: {}", action, path.string(), error.message())};
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAndSync(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        // The system may take only part of the bytes, so the loop goes on with the rest, and tries
        // again after a signal.
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return lastError();
        }
    }
    // The contents must be on the disk before the rename, or a power cut could leave the new name
    // on an incomplete file.
    return ::fsync(file) == 0 ? std::error_code() : lastError();
}

// A rename lasts through a power cut only once its folder is on the disk too.
void syncFolder(const fs::path& path) {
    const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

/// Older copies named their drafts without their process; one that is this old is left over.
constexpr auto UNCLAIMED_DRAFT_AGE = std::chrono::minutes(1);

bool isRunning(pid_t process) {
    // Signal 0 delivers nothing and only asks whether the process exists. EPERM means that it
    // does, but belongs to somebody else.
    return process == ::getpid() || ::kill(process, 0) == 0 || errno == EPERM;
}

/// Another writer's draft, such as one of a second copy of the game, is its own until it ends.
bool isLeftOver(const fs::directory_entry& draft, std::string_view process) {
    pid_t writer = 0;
    const char* const last = process.data() + process.size();
    const auto [end, error] = std::from_chars(process.data(), last, writer);
    // "1234-aBcDeF" names writer 1234. Without a number followed by "-", the age of the draft
    // decides.
    if (error == std::errc() && end != last && *end == '-') {
        return !isRunning(writer);
    }
    std::error_code ignored;
    return fs::file_time_type::clock::now() - draft.last_write_time(ignored) > UNCLAIMED_DRAFT_AGE;
}

// A writer that is killed leaves its draft behind.
void removeDrafts(const fs::path& folder, const std::string& prefix) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with(prefix) && isLeftOver(*entry, std::string_view(name).substr(prefix.size()))) {
            ::unlink(entry->path().c_str());
        }
    }
}

} // namespace

Result<std::string> readFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) {
        return failure("read", path, error);
    }
    if (size > LARGEST_FILE) {
        return failure("read", path, std::make_error_code(std::errc::file_too_large));
    }
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) {
        return failure("read", path, lastError());
    }
    return bytes;
}

void failWritesPastTheSizeLimit() {
    // The signal's default action ends the process. With it ignored, the write fails with an error
    // that `replaceFile` returns.
    std::signal(SIGXFSZ, SIG_IGN);
}

Result<void> replaceFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    // A bare file name has no parent path, so it is made absolute first.
    const fs::path folder = fs::absolute(path, error).parent_path();
    fs::create_directories(folder, error);
    if (error) {
        return failure("write", path, error);
    }

    const std::string draftPrefix = path.filename().string() + ".draft-";
    removeDrafts(folder, draftPrefix);
    // The draft lies in the target's folder because a rename cannot cross file systems. `mkstemp`
    // overwrites the X's in place, so `draft` then holds the real name.
    std::string draft = folder / fmt::format("{}{}-XXXXXX", draftPrefix, ::getpid());
    const int file = ::mkstemp(draft.data());
    if (file < 0) {
        return failure("write", path, lastError());
    }
    error = writeAndSync(file, bytes);
    ::close(file);
    if (!error) {
        fs::rename(draft, path, error);
    }
    if (error) {
        ::unlink(draft.c_str());
        return failure("write", path, error);
    }
    syncFolder(folder);
    return {};
}

Result<void> setAsideDamaged(const fs::path& path) {
    std::error_code error;
    fs::path kept;
    // Takes the first free number: if ".damaged-1" exists, the file becomes ".damaged-2", and
    // earlier copies are kept.
    for (int number = 1; kept.empty() || fs::exists(kept, error); ++number) {
        kept = fmt::format("{}.damaged-{}", path.string(), number);
    }
    fs::rename(path, kept, error);
    // A file that is already gone leaves nothing to set aside, which counts as success.
    if (error == std::errc::no_such_file_or_directory) {
        return {};
    }
    if (error) {
        return Failure{fmt::format("the damaged {} cannot be set aside: {}", path.string(), error.message())};
    }
    logWarning("WARNING! The damaged file is kept as {}", kept.string());
    return {};
}

} // namespace vavar
