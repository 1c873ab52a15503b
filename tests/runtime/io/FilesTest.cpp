/*
 * Checks file access against real temporary folders: addresses confined to a directory,
 * replacement of whole files, and key-value stores that survive damage. Tests that need a process
 * limit or the id of an ended process fork a child. A later run of the program is imitated by
 * another FileSystem over the same folders. Most checks end by listing a folder exactly, so that a
 * leftover draft shows up as an extra entry.
 */
#include "support/io/TestDevice.h"

#include "runtime/io/Files.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vavar {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

TEST(Directory, AddressesStayInside) {
    const TemporaryFolder folder;
    folder.write("package/img/a.png", "inside");
    folder.write("secret", "outside");
    const Directory package(folder.path() / "package");

    // Repeated slashes, a query after the first question mark and dot segments are dropped. The
    // folder "data" does not exist, so its ".." has to be resolved in the text of the address.
    for (const auto address : {"img/a.png", "/img/a.png", "//img//a.png?1?2", "/data/../img/./a.png"}) {
        EXPECT_EQ(*package.read(address), "inside") << address;
    }
    // Needs a name of its own, as the list below only holds a view of it.
    const std::string absolute = folder.path() / "secret";
    // The last address has a zero byte inside, kept by the sv suffix. System calls stop at that
    // byte and would open a.png. "/img" is inside but names a folder, so it does not count as a
    // file either.
    for (const auto address : {"../secret"sv, "/../secret"sv, "img/../../secret"sv, std::string_view(absolute), ""sv,
                               "/img"sv, "img/a.png\0.txt"sv}) {
        EXPECT_FALSE(package.read(address)) << address;
        EXPECT_FALSE(package.exists(address)) << address;
    }
    EXPECT_FALSE(package.write("../secret", "changed"));
    EXPECT_THAT(package.list(".."), ElementsAre());
}

TEST(Directory, ReplacesFilesAndLeavesNoDraftBehind) {
    const TemporaryFolder folder;
    // The folder does not exist yet; the first write creates it along with "data".
    const Directory storage(folder.path() / "new/");

    EXPECT_TRUE(storage.write("data/state.json", "a long first state"));
    EXPECT_TRUE(storage.write("data/state.json", "second"));
    EXPECT_TRUE(storage.write("a", ""));
    EXPECT_FALSE(storage.write("data", "a folder is in the way"));
    EXPECT_FALSE(storage.write("a/b", "a file is in the way"));

    EXPECT_EQ(*storage.read("data/state.json"), "second");
    EXPECT_THAT(storage.list(), ElementsAre("/a", "/data/state.json"));
    EXPECT_THAT(storage.list("/data/"), ElementsAre("/data/state.json"));
}

TEST(Directory, AWriteRefusedByAFileSizeLimitFailsAndKeepsTheOldFile) {
    const TemporaryFolder folder;
    const Directory storage(folder.path());
    ASSERT_TRUE(storage.write("state.json", "old"));
    // The limit holds in a child of its own, which the system would end at the first byte past it.
    const pid_t child = ::fork();
    if (child == 0) {
        // Comes before the limit is set: by default, a write past RLIMIT_FSIZE raises SIGXFSZ,
        // which ends the process, and the parent would see a signal instead of an exit status.
        failWritesPastTheSizeLimit();
        const rlimit limit{.rlim_cur = 1024, .rlim_max = RLIM_INFINITY};
        // The 4096 bytes cross the limit of 1024 midway. The child reports through its exit status
        // and leaves by _exit, so it runs no destructors and does not remove the folder that the
        // parent still uses.
        const bool refused =
            ::setrlimit(RLIMIT_FSIZE, &limit) == 0 && !storage.write("state.json", std::string(4096, 'x'));
        ::_exit(refused && *storage.read("state.json") == "old" ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_THAT(storage.list(), ElementsAre("/state.json"));
}

TEST(Directory, LeavesTheDraftsOfWritersThatStillRunAlone) {
    const TemporaryFolder folder;
    // Exits at once and is waited for, which yields the id of a process that no longer runs.
    const pid_t ended = ::fork();
    if (ended == 0) {
        ::_exit(0);
    }
    ::waitpid(ended, nullptr, 0);
    // The parent of the test is a process other than this one that is still running.
    const std::string running = std::to_string(::getppid());
    for (const std::string& draft :
         {"state.json.draft-" + running + "-aaaaaa", fmt::format("state.json.draft-{}-bbbbbb", ended),
          std::string("state.json.draft-cccccc")}) {
        folder.write(draft, "draft");
    }
    // One in the old form, without its writer, is left over once it is old enough.
    std::filesystem::last_write_time(folder.path() / "state.json.draft-cccccc",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));

    // Writing the file also clears drafts beside it: that of the ended writer and the aged one go,
    // while the running writer's stays.
    ASSERT_TRUE(replaceFile(folder.path() / "state.json", "state"));
    EXPECT_THAT(Directory(folder.path()).list(),
                ElementsAre("/state.json", "/state.json.draft-" + running + "-aaaaaa"));
}

TEST(KeyValueStore, KeepsWhatWasFlushedAndSurvivesDamage) {
    TestDevice device;
    device.storage.write("stores/damaged.json", "{\"id\":");
    device.files.store("../odd").set("id", 7);
    EXPECT_TRUE(device.files.store("../odd").flush());
    // Never flushed, so the next run must read 7.
    device.files.store("../odd").set("id", 8);

    // Constructing it also makes it the current file system, through which the next line reads.
    FileSystem nextRun(device.package.path(), device.storage.path());
    EXPECT_EQ(FileSystem::current().store("../odd").get("id"), Value(7));
    EXPECT_TRUE(nextRun.store("damaged").get("id").isAbsent());
    // The second file is that of "../odd": the name did not lead out of the stores folder.
    EXPECT_EQ(nextRun.storage().list("stores").size(), 2);
}

TEST(KeyValueStore, SetsADamagedFileAsideWhenItIsFirstWrittenAndNeverOverwritesIt) {
    TestDevice device;
    // Among these are an object cut short, valid JSON that is not an object, and a file of zero
    // bytes only.
    const std::string damaged[] = {R"({"uid": "7f3)", "", "[\"7f3\"]", std::string(5, '\0')};
    for (const std::string& bytes : damaged) {
        device.storage.write("stores/tuft_uid.json", bytes);
        // A new file system for each round, so that the store is read from disk and not from
        // memory.
        FileSystem run(device.package.path(), device.storage.path());
        KeyValueStore& store = run.store("tuft_uid");
        EXPECT_TRUE(store.get("uid").isAbsent());
        store.set("uid", "new");
        EXPECT_TRUE(store.flush());
        // The second flush finds a sound file and must not set it aside; the count at the end
        // would show an extra copy.
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(device.storage.read("stores/tuft_uid.json"), R"({"uid":"new"})");
    }
    // Copies are numbered from 1 in the order of the damage, and a later one does not replace an
    // earlier one.
    for (std::size_t index = 0; index < std::size(damaged); ++index) {
        EXPECT_EQ(device.storage.read(fmt::format("stores/tuft_uid.json.damaged-{}", index + 1)), damaged[index]);
    }
    EXPECT_EQ(device.files.storage().list("stores").size(), std::size(damaged) + 1);
}

TEST(FileSystem, FindsThePackageFromTheExecutable) {
    // Moves away from the build folder, so that a path relative to the working directory could not
    // pass.
    std::filesystem::current_path("/");
    EXPECT_TRUE(std::filesystem::equivalent(FileSystem::defaultPackage(), builtPackage()));
}

} // namespace
} // namespace vavar
