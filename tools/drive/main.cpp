// Plays the real game off screen, on a virtual clock, from a script.

#include "drive/Command.h"
#include "drive/Script.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <unistd.h>

namespace vavar::drive {
namespace {

// What one process of a run learns from its command line. The parser writes straight into these
// fields, so the object must outlive the parsing.
struct Invocation {
    DriveOptions options;
    std::filesystem::path script;
    bool fast = false;
    // These two are passed from one process of a run to the next.
    int linesDone = 0;
    bool dataIsTemporary = false;

    void addTo(CLI::App& commandLine) {
        options.game.addTo(commandLine);
        commandLine.add_option("--seed", options.seed, "The seed of all chance (1)")->option_text("N");
        commandLine.add_option("--now", options.now, "The calendar time at the start")->option_text("EPOCH_MS");
        commandLine.add_flag("--fast", fast, "Rasterise only screenshots, even where 'stats' may follow");
        commandLine.add_flag("--background-saves", options.game.savesInBackground,
                             "Save on another thread, as the live game does");
        // An empty group keeps an option out of the help: relaunch() passes these two, not the
        // user.
        commandLine.add_option("--lines-done", linesDone)->check(CLI::NonNegativeNumber)->group("");
        commandLine.add_flag("--data-is-temporary", dataIsTemporary)->group("");
        commandLine.add_option("SCRIPT", script, "A file of commands, or - for standard input")->required();
        commandLine.footer("Without --data-dir the game starts afresh in a temporary folder.\n\n" + describeCommands());
    }
};

std::filesystem::path makeTemporaryFolder() {
    // A string and not a path, because mkdtemp() writes the folder's real name over the six X's in
    // place.
    std::string path = std::filesystem::temp_directory_path() / "vavarurira-drive-XXXXXX";
    if (!mkdtemp(path.data())) {
        throw Error(fmt::format("cannot make {}", path));
    }
    return path;
}

/// Runs the script to its end, or until it asks for a new process: then returns that one's options.
std::optional<std::vector<std::string>> runScript(Invocation& invocation) {
    // The first process starts with 0 lines done, a relaunched one with the number of the line
    // that asked for it.
    Script script(invocation.script, invocation.linesDone);
    Driver driver(invocation.options);
    while (const std::optional<std::string> line = script.nextLine()) {
        // Only the frame times can tell whether frames are rasterised.
        driver.setRasterising(!invocation.fast && script.mayStillRun("stats"));
        try {
            runLine(driver, *line);
        } catch (const std::exception& error) {
            throw Error(fmt::format("{}, line {}: {}: {}", invocation.script.string(), script.lineNumber(), *line,
                                    error.what()));
        }
        // execvp() discards whatever stdio still holds, so the output of each line must be out
        // before a relaunch.
        std::fflush(stdout);
        if (driver.relaunchOptions()) {
            invocation.linesDone = script.lineNumber();
            return driver.relaunchOptions();
        }
    }
    driver.quit();
    return std::nullopt;
}

/// Much of the game lives as long as its process, so only a new process is a true restart.
[[noreturn]] void relaunch(const Invocation& invocation, std::vector<char*> arguments, std::vector<std::string> added) {
    // Passed on explicitly, since the next process would otherwise make a temporary folder of its
    // own and lose the saved game.
    added.push_back("--data-dir=" + invocation.options.game.dataDir.string());
    // Gives the duty to delete the folder to the next process.
    added.push_back(fmt::format("--data-is-temporary={}", invocation.dataIsTemporary));
    added.push_back(fmt::format("--lines-done={}", invocation.linesDone));
    // The pointers are taken only now that the list is complete: another push_back could move the
    // strings and leave the pointers dangling.
    for (std::string& option : added) {
        arguments.push_back(option.data());
    }
    // execvp() finds the end of the arguments by this null.
    arguments.push_back(nullptr);
    // Returns only on failure. On success the clean-up in run() is never reached, so the folder
    // survives for the next process.
    execvp(arguments.front(), arguments.data());
    throw Error("cannot start again");
}

int run(Invocation& invocation, const std::vector<char*>& arguments) {
    std::filesystem::path& dataDir = invocation.options.game.dataDir;
    int status = EXIT_SUCCESS;
    try {
        // For "tests/a.txt" this is "tests"; for a bare file name or "-" it is empty.
        invocation.options.scriptFolder = invocation.script.parent_path();
        if (dataDir.empty()) {
            dataDir = makeTemporaryFolder();
            invocation.dataIsTemporary = true;
        }
        if (const auto added = runScript(invocation)) {
            relaunch(invocation, arguments, *added);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "drive: {}\n", error.what());
        status = EXIT_FAILURE;
    }
    // Reached at the script's end and after an error, a failed relaunch included. A folder that
    // the user named is left alone.
    if (invocation.dataIsTemporary) {
        // With an error code remove_all() does not throw on a file it cannot delete, so the run's
        // status stands.
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }
    return status;
}

} // namespace
} // namespace vavar::drive

int main(int argc, char** argv) {
    try {
        vavar::drive::Invocation invocation;
        CLI::App commandLine("Plays Vavar Urira off screen, on a virtual clock, from a script.", "drive");
        invocation.addTo(commandLine);
        // The macro returns from main() by itself, for --help as well as for a wrong option.
        CLI11_PARSE(commandLine, argc, argv);
        return vavar::drive::run(invocation, {argv, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
