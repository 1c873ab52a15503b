/*
 * Runs a StateFile against the package and storage of a test device and checks what remains on
 * disk after ordinary and hostile events. A test usually plants something in storage, calls load
 * or save, then compares the bytes or the parsed state with what it expects. Disk contents are
 * often read through the storage directly, so that an answer from the StateFile's memory cannot
 * hide a missing write. Two tests fork, because killing a writer or giving up rights would
 * otherwise end or cripple the test process itself.
 */
#include "mobile/StateFile.h"
#include "gamePlatform/data/user/SavedState.h"
#include "runtime/base/Json.h"
#include "runtime/base/Log.h"
#include "runtime/base/Random.h"
#include "support/io/TestDevice.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <unistd.h>

namespace vavar {

namespace {

constexpr const char* ADDRESS = "data/state.json";
constexpr const char* PACKAGED = R"({"lives": 5})";

/// Large enough for a kill to land in the middle of writing it.
Value stateOf(int version) {
    // Both fields depend on the version, so a mixture of two saves equals neither: version 3 is
    // padded with 'd', version 4 with 'e'.
    return Value::object(
        {{"version", version}, {"padding", std::string(200'000, static_cast<char>('a' + version % 26))}});
}

struct SavedPlayer : testing::Test, TestDevice {
    SavedPlayer() { package.write(ADDRESS, PACKAGED); }

    // The file names the version it should be compared with, since after a kill nobody knows which
    // save was the last to land. A file cut short either fails to parse or differs in its padding.
    [[nodiscard]] bool holdsAWholeState() const {
        const Result<Value> player = parseSavedState(storage.read(ADDRESS));
        return player && *player == stateOf((*player)["version"].toInt());
    }

    LogCapture log;
    StateFile file{ADDRESS};
};

TEST_F(SavedPlayer, StartsFromThePackageAndIsSavedEvenIfItsFileHasGone) {
    EXPECT_EQ(file.load(), PACKAGED);
    EXPECT_EQ(storage.read(ADDRESS), PACKAGED);

    // The folder goes too, so the save has to create it again before it can write.
    std::filesystem::remove_all(storage.path() / "data");
    file.save(Value::object({{"lives", 4}}));
    file.save(Value::object({{"lives", 3}}));
    EXPECT_EQ(file.load(), R"([{"lives":3}])");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SavedPlayer, SavesInTheBackgroundArriveInOrderAndAreWaitedFor) {
    const Value last = Value::object({{"lives", 1}});
    {
        // The inner scope matters: destroying the StateFile must wait for the saves still queued,
        // as the storage is read right after it.
        StateFile background(ADDRESS, StateFile::Writing::inBackground);
        for (int version = 1; version <= 10; ++version) {
            background.save(stateOf(version));
        }
        EXPECT_EQ(*parseSavedState(background.load()), stateOf(10));
        background.save(stateOf(11));
        // A tiny state follows a huge one, so a writer that let them overtake each other would
        // leave version 11 behind.
        background.save(last);
    }
    EXPECT_EQ(*parseSavedState(storage.read(ADDRESS)), last);
}

TEST_F(SavedPlayer, EachDamagedFileIsKeptUnderANameOfItsOwn) {
    // Several of these are valid JSON of the wrong shape, so parsing without an error is not
    // enough to accept a file. The zero bytes need the counting constructor, as a literal would
    // end at the first of them.
    const std::string damaged[] = {"",
                                   R"([{"lives": 3, "lev)",
                                   "[]",
                                   "[null]",
                                   "[7]",
                                   "{}",
                                   std::string(9, '\0'),
                                   R"({"levels": "1-40"})",
                                   R"({"gifts": {"mid": 1}})"};
    for (const std::string& bytes : damaged) {
        storage.write(ADDRESS, bytes);
        EXPECT_EQ(file.load(), PACKAGED) << bytes;
        file.save(stateOf(1));
    }
    for (std::size_t index = 0; index < std::size(damaged); ++index) {
        // Numbering starts at 1 and nothing is overwritten: the empty file, index 0, is kept as
        // ".damaged-1" and the last as ".damaged-9".
        EXPECT_EQ(*files.storage().read(fmt::format("{}.damaged-{}", ADDRESS, index + 1)), damaged[index]);
    }
    EXPECT_TRUE(log.contains("data/state.json is damaged"));
}

TEST_F(SavedPlayer, WhatIsNoFileInItsPlaceIsSetAsideAndTheNextSaveHolds) {
    namespace fs = std::filesystem;
    const fs::path path = storage.path() / ADDRESS;
    // In turn: a folder with a file in it, a pipe, and a link to nothing. Opening a pipe to read
    // blocks until a writer comes, and a check that follows links reports a dangling one as
    // absent.
    const std::function<void()> occupiers[] = {
        [&] { storage.write(std::string(ADDRESS) + "/kept.txt", "mine"); },
        [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },
        [&] { fs::create_directory_symlink(storage.path() / "gone", path); },
    };
    for (std::size_t index = 0; index < std::size(occupiers); ++index) {
        fs::create_directories(path.parent_path());
        occupiers[index]();
        EXPECT_EQ(file.load(), PACKAGED) << index;
        file.save(stateOf(1));
        EXPECT_TRUE(file.finishSaving()) << index;
        EXPECT_EQ((*parseSavedState(file.load()))["version"], Value(1)) << index;
        // Frees the name for the next occupier; mkfifo and the symlink call fail if it is taken.
        fs::remove(path);
    }
    EXPECT_EQ(storage.read(std::string(ADDRESS) + ".damaged-1/kept.txt"), "mine");
    EXPECT_TRUE(fs::is_fifo(path.string() + ".damaged-2"));
    EXPECT_TRUE(fs::is_symlink(path.string() + ".damaged-3"));
    EXPECT_FALSE(log.contains("The player was not saved"));
}

TEST_F(SavedPlayer, WhatIsNoFolderInPlaceOfItsFolderIsSetAsideAndTheNextSaveHolds) {
    namespace fs = std::filesystem;
    const fs::path folder = storage.path() / "data";
    const std::function<void()> occupiers[] = {
        [&] { storage.write("data", "mine"); },
        [&] { fs::create_symlink(storage.path() / "gone", folder); },
    };
    for (std::size_t index = 0; index < std::size(occupiers); ++index) {
        fs::remove_all(folder);
        occupiers[index]();
        EXPECT_EQ(file.load(), PACKAGED) << index;
        file.save(stateOf(1));
        EXPECT_TRUE(file.finishSaving()) << index;
        EXPECT_EQ((*parseSavedState(file.load()))["version"], Value(1)) << index;
    }
    // The mark goes on the folder's name here, as the folder is what was blocked, not the state
    // file.
    EXPECT_EQ(storage.read("data.damaged-1"), "mine");
    EXPECT_TRUE(fs::is_symlink(storage.path() / "data.damaged-2"));
    EXPECT_FALSE(log.contains("The player was not saved"));
}

TEST_F(SavedPlayer, ADamagedFileThatCannotBeSetAsideEndsTheStart) {
    // Its name leaves no room for the mark of a damaged file, so it cannot be renamed.
    const std::string address = "data/" + std::string(250, 's');
    package.write(address, PACKAGED);
    std::filesystem::create_directories(storage.path() / address);
    StateFile unmovable{address};
    EXPECT_THAT([&] { return unmovable.load(); },
                testing::ThrowsMessage<FatalError>(testing::AllOf(testing::HasSubstr("Cannot keep the game's data in"),
                                                                  testing::HasSubstr("cannot be set aside"))));
}

TEST_F(SavedPlayer, RecordsWithoutTheirIdentsAreLeftToTheReader) {
    const std::string state = R"([{"lives": 3, "levels": [{"points": 1}], "gifts": [{}]}])";
    storage.write(ADDRESS, state);
    EXPECT_EQ(file.load(), state);
    // Must come before the parse below, which logs one line for each of the two records it drops.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(*parseSavedState(state), *parseJson(R"({"lives": 3, "levels": [], "gifts": []})"));
    EXPECT_EQ(log.lines().size(), 2U);
}

TEST_F(SavedPlayer, APackageWithoutADefaultEndsTheGame) {
    std::filesystem::remove(package.path() / ADDRESS);
    EXPECT_THAT([&] { return file.load(); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr(ADDRESS)));
}

TEST_F(SavedPlayer, AWriterKilledAtAnyMomentLeavesAWholeState) {
    // Gives the first round a whole state to find even if the child dies before finishing a save.
    file.save(stateOf(0));
    Random random(7);
    for (int round = 0; round < 30; ++round) {
        const pid_t writer = ::fork();
        ASSERT_NE(writer, -1);
        if (writer == 0) {
            // The child writes until it is killed.
            for (int version = 1;; ++version) {
                file.save(stateOf(version));
            }
        }
        ::usleep(static_cast<useconds_t>(random.below(40'000)));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        // The child has been reaped by now, so nothing is still writing while the file is read.
        ASSERT_TRUE(holdsAWholeState()) << "round " << round;
    }
    file.save(stateOf(0));
    EXPECT_EQ(files.storage().list().size(), 1U) << "the killed writers' drafts are still there";
}

TEST_F(SavedPlayer, AFullDiskIsLoggedAndLeavesTheOldState) {
    file.save(stateOf(1));

    // A limit on the size of files makes a write fail half-way, as a full disk does.
    rlimit usual{};
    ::getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 1000 bytes; keeping the hard one lets the process raise it
    // again afterwards.
    const rlimit tight{1000, usual.rlim_max};
    // By default this signal kills the process; ignored, it lets the write return an error
    // instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &tight);
    file.save(stateOf(2));
    ::setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    // The limit is already lifted, yet the failed save still counts as failed.
    EXPECT_FALSE(file.finishSaving());

    EXPECT_EQ(*parseSavedState(file.load()), stateOf(1));
    EXPECT_TRUE(log.contains("The player was not saved"));
    EXPECT_EQ(files.storage().list().size(), 1U);
    file.save(stateOf(3));
    EXPECT_TRUE(file.finishSaving());
}

TEST_F(SavedPlayer, ASaveInTheBackgroundIsWrittenAtOnceWhenNoThreadCanBeStarted) {
    file.save(stateOf(1));
    const pid_t saver = ::fork();
    ASSERT_NE(saver, -1);
    if (saver == 0) {
        // A limit on the user's processes holds for anybody but the superuser, and a thread counts.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(storage.path())) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::all);
        }
        std::filesystem::permissions(storage.path(), std::filesystem::perms::all);
        constexpr uid_t NOBODY = 65534;
        const rlimit none{0, 0};
        // Groups change before the user, because giving up the user also gives up the right to
        // change groups.
        if (::setresgid(NOBODY, NOBODY, NOBODY) != 0 || ::setresuid(NOBODY, NOBODY, NOBODY) != 0 ||
            ::setrlimit(RLIMIT_NPROC, &none) != 0) {
            ::_exit(2);
        }
        StateFile background(ADDRESS, StateFile::Writing::inBackground);
        background.save(stateOf(2));
        ::_exit(background.finishSaving() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(saver, &status, 0);
    // Exit code 2 means the setup was refused, as for an ordinary user, and 1 means the save
    // itself failed.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2) {
        GTEST_SKIP() << "cannot take the rights to start threads";
    }
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(*parseSavedState(storage.read(ADDRESS)), stateOf(2));
}

} // namespace

} // namespace vavar
