#include "support/Folders.h"

#include "runtime/base/Errors.h"
#include "runtime/io/FolderLock.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vavar {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

TEST(FolderLock, HoldsTheFolderForOneProcessUntilItEnds) {
    const TemporaryFolder folder;
    const fs::path data = folder.path() / "data";
    {
        const FolderLock held(data);
        EXPECT_THROW(FolderLock{data}, FatalError);
        EXPECT_NO_THROW(FolderLock{folder.path() / "other"});
    }
    EXPECT_NO_THROW(FolderLock{data});

    // A process that holds it and is killed holds it no longer.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        const FolderLock held(data);
        std::ignore = ::write(ready[1], "!", 1);
        ::pause();
        ::_exit(0);
    }
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    EXPECT_THROW(FolderLock{data}, FatalError);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_NO_THROW(FolderLock{data});
    ::close(ready[0]);
    ::close(ready[1]);
}

/// Sets up the data folder in the child that then tries to hold it. Returns why the case cannot be
/// made on this machine, or nothing.
using Preparation = std::function<std::string(const fs::path& data)>;

struct Start {
    const char* name;
    Preparation prepare;
    /// Modes only bind a user without privileges: such a case runs as "nobody" when the test is root.
    bool unprivileged = false;
    /// What the refusal says after naming the folder; none where the folder is held.
    const char* reason = nullptr;
};

void PrintTo(const Start& start, std::ostream* out) {
    *out << start.name;
}

std::string made(const fs::path& path, int result) {
    return result == 0 ? "" : fmt::format("cannot prepare {}: {}", path.string(), std::strerror(errno));
}

std::string makeLock(const fs::path& data, mode_t mode) {
    fs::create_directories(data);
    const fs::path lock = data / FolderLock::FILE_NAME;
    const int file = ::open(lock.c_str(), O_CREAT | O_WRONLY, 0600);
    if (file < 0) {
        return made(lock, -1);
    }
    ::close(file);
    return made(lock, ::chmod(lock.c_str(), mode));
}

/// A small filesystem mounted read-only over the data folder, in a mount namespace of the child
/// alone, so that nothing is left mounted however the test ends.
std::string mountReadOnly(const fs::path& data) {
    fs::create_directories(data);
    const uid_t user = ::geteuid();
    const gid_t group = ::getegid();
    const bool root = user == 0;
    if (::unshare(root ? CLONE_NEWNS : CLONE_NEWNS | CLONE_NEWUSER) != 0) {
        return fmt::format("no read-only filesystem can be mounted here: {}", std::strerror(errno));
    }
    // Without privileges the mount needs a namespace of its own users, where this user is known.
    if (!root) {
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << fmt::format("{} {} 1", user, user);
        std::ofstream("/proc/self/gid_map") << fmt::format("{} {} 1", group, group);
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", data.c_str(), "tmpfs", 0, "size=64k") != 0) {
        return fmt::format("no read-only filesystem can be mounted here: {}", std::strerror(errno));
    }
    if (const std::string failed = makeLock(data, 0644); !failed.empty()) {
        return failed;
    }
    return made(data, ::mount(nullptr, data.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr));
}

/// Everything under the folder, links as links, so that a refusal can be seen to change nothing.
std::vector<std::string> contents(const fs::path& data) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(data, error), end; !error && entry != end; entry.increment(error)) {
        names.push_back(fmt::format("{} {}", entry->path().string(), static_cast<int>(entry->symlink_status().type())));
    }
    return names;
}

std::string dropPrivileges() {
    constexpr uid_t NOBODY = 65534;
    if (::geteuid() != 0) {
        return "";
    }
    if (::setgroups(0, nullptr) != 0 || ::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0) {
        return fmt::format("root cannot become nobody here: {}", std::strerror(errno));
    }
    return "";
}

/// "held", "refused: MESSAGE", "skipped: WHY" or "changed: ..." from a child that tries to hold the
/// folder as the case says.
std::string tryStart(const Start& start, const fs::path& data) {
    std::string ran;
    if (start.unprivileged) {
        ran = dropPrivileges();
    }
    if (ran.empty()) {
        ran = start.prepare(data);
    }
    if (!ran.empty()) {
        return "skipped: " + ran;
    }
    const std::vector<std::string> before = contents(data);
    try {
        const FolderLock held(data);
        return "held";
    } catch (const FatalError& error) {
        const std::vector<std::string> after = contents(data);
        return after == before ? fmt::format("refused: {}", error.what())
                               : fmt::format("changed: {} entries became {}", before.size(), after.size());
    }
}

std::string inChild(const Start& start, const fs::path& data) {
    int answer[2];
    if (::pipe(answer) != 0) {
        return "no pipe";
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(answer[0]);
        const std::string said = tryStart(start, data);
        std::ignore = ::write(answer[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(answer[1]);
    std::string said;
    char buffer[512];
    for (ssize_t got; (got = ::read(answer[0], buffer, sizeof buffer)) > 0;) {
        said.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(answer[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return said;
}

class FolderLockStart : public testing::TestWithParam<Start> {};

TEST_P(FolderLockStart, HoldsOnlyAFolderItCanWriteAndNeverFollowsALink) {
    const TemporaryFolder folder;
    // So that a user without privileges can make the data folder in it.
    fs::permissions(folder.path(), fs::perms::all);
    const fs::path data = folder.path() / "data";

    const std::string said = inChild(GetParam(), data);

    // Modes are given back, so that the folder can be removed again by a user without privileges.
    std::error_code ignored;
    if (fs::symlink_status(data, ignored).type() == fs::file_type::directory) {
        fs::permissions(data, fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    if (said.starts_with("skipped: ")) {
        GTEST_SKIP() << said;
    }
    if (!GetParam().reason) {
        EXPECT_EQ(said, "held");
        return;
    }
    EXPECT_THAT(said, HasSubstr(fmt::format("refused: Cannot keep the game's data in {}: ", data.string())));
    EXPECT_THAT(said, HasSubstr(GetParam().reason));
    EXPECT_EQ(std::ranges::count(said, '\n'), 0);
}

const Start STARTS[]{
    {"LockIsADirectory",
     [](const fs::path& data) {
         fs::create_directories(data / FolderLock::FILE_NAME);
         return std::string();
     },
     false, ".lock is a directory"},
    {"LockIsADanglingLink",
     [](const fs::path& data) {
         fs::create_directories(data);
         return made(data, ::symlink("made-through-the-link", (data / FolderLock::FILE_NAME).c_str()));
     },
     false, ".lock is a symbolic link"},
    // Held through such a link, the lock would move to the state's next replacement.
    {"LockLinksToTheState",
     [](const fs::path& data) {
         fs::create_directories(data / "data");
         std::ofstream(data / "data/state.json") << "[{}]";
         return made(data, ::symlink("data/state.json", (data / FolderLock::FILE_NAME).c_str()));
     },
     false, ".lock is a symbolic link"},
    {"LockHasNoPermission", [](const fs::path& data) { return makeLock(data, 0); }, true,
     ".lock cannot be opened (Permission denied)"},
    {"FolderIsAFile",
     [](const fs::path& data) {
         std::ofstream(data) << "a file in the way";
         return std::string();
     },
     false, "it cannot be made a directory (Not a directory)"},
    // With a lock file that could still be taken, only the folder's own mode stops the start.
    {"FolderIsReadOnly",
     [](const fs::path& data) {
         const std::string failed = makeLock(data, 0666);
         return failed.empty() ? made(data, ::chmod(data.c_str(), 0555)) : failed;
     },
     true, "it cannot be written (Permission denied)"},
    {"FolderIsOnAReadOnlyDisk", mountReadOnly, false, "it cannot be written (Read-only file system)"},
    {"FolderIsALinkToAFolder",
     [](const fs::path& data) {
         fs::create_directories(data.parent_path() / "elsewhere");
         return made(data, ::symlink("elsewhere", data.c_str()));
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, FolderLockStart, testing::ValuesIn(STARTS),
                         [](const testing::TestParamInfo<Start>& start) { return start.param.name; });

} // namespace
} // namespace vavar
