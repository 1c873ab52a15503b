// Commands that prepare and check the saved state, and that start the game anew.

#include "drive/Command.h"
#include "drive/LinkedPackage.h"
#include "runtime/base/Json.h"
#include "runtime/base/Numbers.h"
#include "runtime/base/Strings.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Files.h"

#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace vavar::drive {
namespace {

constexpr std::string_view STATE_FILE = "data/state.json";

Directory storageOf(const Driver& driver) {
    return Directory(driver.options().game.dataDir);
}

// The commands that write the state, change the package or add options call this first, so that
// nothing is altered under a running game.
void requireNotStarted(const Driver& driver) {
    if (driver.hasStarted()) {
        throw Error("this must come before the game starts, or right after 'restart'");
    }
}

/// The value at a path such as "levels/0/score", added if it is missing.
Value& valueIn(Value& document, const std::string& path) {
    // Follows the path one key at a time. In a list a key is an index, and an index equal to the
    // size appends an item: in a list of two, "2" adds a third and "3" throws. Anything that is
    // not a list is entered by name.
    Value* value = &document;
    for (const std::string& key : split(path, "/")) {
        if (!value->isArray()) {
            value = &value->at(key);
            continue;
        }
        const double index = parseNumber(key);
        // The whole range test is negated so that NaN is refused too, since every comparison with
        // NaN is false.
        if (!(index >= 0 && index <= static_cast<double>(value->size()))) {
            throw Error(fmt::format("a list of {} has no item '{}'", value->size(), key));
        }
        const auto place = static_cast<std::size_t>(index);
        value = place < value->size() ? &value->editItems()[place] : &value->editItems().emplace_back();
    }
    return *value;
}

/// The same in the player's record.
Value& valueAt(Value& state, const std::string& path) {
    // The saved state is a list whose first item is the record, so "levels/0/score" is looked up
    // as "0/levels/0/score".
    return valueIn(state, "0/" + path);
}

void given(Driver& driver, Arguments& arguments) {
    requireNotStarted(driver);
    // The file is sought relative to the script's folder, not the working directory.
    const std::string state = *readFile(driver.options().scriptFolder / arguments.text());
    if (const Result<void> written = storageOf(driver).write(STATE_FILE, state); !written) {
        throw Error(written.error());
    }
}

void set(Driver& driver, Arguments& arguments) {
    requireNotStarted(driver);
    const Directory storage = storageOf(driver);
    // The first 'set' on an empty data directory starts from the packaged state. Later ones find
    // the file just written, so several of them add up.
    const Directory source = storage.exists(STATE_FILE) ? storage : Directory(FileSystem::defaultPackage());
    Value state = *parseJson(*source.read(STATE_FILE));
    // The packaged state is the bare record, and a saved one a list that holds it.
    if (!state.isArray()) {
        // Wrapped so that the leading "0/" of valueAt finds the record in both cases, and so that
        // the file is written in its saved form.
        state = Value::array({state});
    }
    // The path must be read before the rest of the line is taken as the value.
    const std::string path = arguments.word();
    valueAt(state, path) = *parseJson(arguments.rest());
    if (const Result<void> written = storage.write(STATE_FILE, toJson(state)); !written) {
        throw Error(written.error());
    }
}

void tweak(Driver& driver, Arguments& arguments) {
    requireNotStarted(driver);
    const std::filesystem::path folder = driver.options().game.dataDir / "package";
    // The links are made only for the first 'tweak'. Linking again would put the built files back
    // and undo the changes made by earlier ones.
    if (driver.options().game.package != folder) {
        linkPackage(folder);
        driver.setPackage(folder);
    }
    const std::string address = arguments.word();
    Value document = *parseJson(*Directory(folder).read(address));
    const std::string path = arguments.word();
    valueIn(document, path) = *parseJson(arguments.rest());
    replaceInPackage(folder, address, toJson(document));
}

// ">5" accepts 6 but not 5, and it refuses anything that is not a number. Otherwise the wanted
// text is JSON and must be equal. Two sides without a value also match, so "null" passes for an
// entry that is missing.
bool matches(const Value& found, std::string_view wanted) {
    if (wanted.starts_with('>')) {
        return found.isNumber() && found.toNumber() > parseNumber(wanted.substr(1));
    }
    const Value expected = *parseJson(wanted);
    return found == expected || (!found.hasValue() && !expected.hasValue());
}

void reach(Driver& driver, Arguments& arguments) {
    const double frontier = arguments.amount();
    Value levels = Value::array();
    // The level at the frontier is left out: "reach 4" writes levels 1, 2 and 3, and "reach 1" an
    // empty list.
    for (int number = 1; number < frontier; ++number) {
        levels.push(Value::object({{"ident", std::to_string(number)}, {"points", 1}, {"starsNum", 1}}));
    }
    // Goes through 'set', which checks that the game has not started and writes the file. The
    // whole list is replaced, so levels that were set before are lost.
    Arguments assignment("levels " + toJson(levels));
    set(driver, assignment);
}

void saved(Driver& driver, Arguments& arguments) {
    Value state = *parseJson(*storageOf(driver).read(STATE_FILE));
    const std::string path = arguments.word();
    // Looking up a path can add a missing value, but only to this copy in memory. It is not
    // written back, so the check leaves the file unchanged.
    const Value& found = valueAt(state, path);
    if (!matches(found, arguments.rest())) {
        throw Error(fmt::format("the saved '{}' is {}", path, toJson(found)));
    }
}

void options(Driver& driver, Arguments& arguments) {
    requireNotStarted(driver);
    std::vector<std::string> added;
    while (!arguments.empty()) {
        added.push_back(arguments.word());
    }
    driver.relaunch(std::move(added));
}

// Within single quotes a shell takes everything literally except the quote itself. That one is
// written by closing, adding an escaped quote and opening again: it's becomes 'it'\''s'.
std::string shellWord(const std::string& text) {
    std::string result = "'";
    for (const char letter : text) {
        result += letter == '\'' ? std::string("'\\''") : std::string(1, letter);
    }
    return result + "'";
}

/// A second copy of the game, started on the same data while this one runs, must refuse in one line.
void rival(Driver& driver, Arguments&) {
    // The first copy has to be running before the second one starts, or there would be nothing to
    // refuse for. The state is read after this, so that what this start may write is not blamed on
    // the other copy.
    std::ignore = driver.phone();
    const Directory storage = storageOf(driver);
    const Result<std::string> before = storage.read(STATE_FILE);

    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    std::string script = folder / "vavarurira-rival-XXXXXX";
    // mkstemp replaces the six X in place, so the name of the error file can be derived only after
    // this call.
    const int scriptFile = ::mkstemp(script.data());
    const std::string errors = script + ".errors";
    if (scriptFile < 0) {
        throw Error("cannot make the second copy's script");
    }
    ::close(scriptFile);
    // Should the copy start after all, this takes it as far as the map and lets time pass, so that
    // it has a chance to change the state.
    std::ignore = replaceFile(script, "until startScreen\ntap startBtn\nuntil map\nwait 5\n");
    // The link leads to the binary that is running now, whatever the working directory.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    const int status =
        std::system(fmt::format("{} --fast --data-dir {} {} >/dev/null 2>{}", shellWord(program),
                                shellWord(driver.options().game.dataDir.string()), shellWord(script), shellWord(errors))
                        .c_str());
    const Result<std::string> written = readFile(errors);
    const std::string said = written ? *written : "";
    // Both files are removed before the checks, since any of those may throw.
    std::filesystem::remove(script);
    std::filesystem::remove(errors);

    // A result of -1 means that no command could be run, and WEXITSTATUS has a meaning only if
    // WIFEXITED holds. An exit code of 0 means that the copy was let in.
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) == 0) {
        throw Error("the second copy ran");
    }
    // A single line break is demanded, so a refusal followed by further messages fails as well.
    if (std::ranges::count(said, '\n') != 1 || !contains(said, "Another copy of the game is using")) {
        throw Error("the second copy said: " + said);
    }
    const Result<std::string> after = storage.read(STATE_FILE);
    // The state may be missing both times, but it must not appear or vanish in between. Once that
    // is settled, a readable "after" means that "before" can be read too.
    if (static_cast<bool>(after) != static_cast<bool>(before) || (after && *after != *before)) {
        throw Error("the second copy changed the saved state");
    }
}

void restart(Driver& driver, Arguments& arguments) {
    driver.relaunch({}, arguments.empty() ? 0 : arguments.number());
}

constexpr Command COMMANDS[]{
    {"options OPTION...", "before the start: adds to the command line (--offline=false undoes; --now sets the clock)",
     options},
    {"given FILE", "before the start: takes this state file, found beside the script", given},
    {"set PATH JSON", "before the start: changes the player's state at a path such as a/0/b", set},
    {"tweak FILE PATH JSON", "before the start: changes a JSON file of the package, until 'restart'", tweak},
    {"saved PATH JSON | >N", "fails unless the saved state has that value (null for none), or more than N", saved},
    {"reach N", "before the start: the player has won every level before that one", reach},
    {"restart [SECONDS]", "closes the game; it starts again that much later (earlier if negative) on the same data",
     restart},
    {"rival", "fails unless a second copy started on the same data refuses in one line and changes nothing", rival},
};

} // namespace

std::span<const Command> stateCommands() {
    return COMMANDS;
}

} // namespace vavar::drive
