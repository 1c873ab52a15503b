// Commands that prepare and check the saved state, and that start the game anew.

#include "drive/Command.h"
#include "runtime/base/Json.h"
#include "runtime/base/Numbers.h"
#include "runtime/base/Strings.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Files.h"

namespace vavar::drive {
namespace {

constexpr std::string_view STATE_FILE = "data/state.json";

Directory storageOf(const Driver& driver) {
    return Directory(driver.options().game.dataDir);
}

void requireNotStarted(const Driver& driver) {
    if (driver.hasStarted()) {
        throw Error("this must come before the game starts, or right after 'restart'");
    }
}

/// The value at a path such as "levels/0/score" in the player's record, added if it is missing.
Value& valueAt(Value& state, const std::string& path) {
    Value* value = &state;
    for (const std::string& key : split("0/" + path, "/")) {
        if (!value->isArray()) {
            value = &value->at(key);
            continue;
        }
        const double index = parseNumber(key);
        if (!(index >= 0 && index <= static_cast<double>(value->size()))) {
            throw Error(fmt::format("a list of {} has no item '{}'", value->size(), key));
        }
        const auto place = static_cast<std::size_t>(index);
        value = place < value->size() ? &value->editItems()[place] : &value->editItems().emplace_back();
    }
    return *value;
}

void given(Driver& driver, Arguments& arguments) {
    requireNotStarted(driver);
    const std::string state = *readFile(driver.options().scriptFolder / arguments.text());
    if (const Result<void> written = storageOf(driver).write(STATE_FILE, state); !written) {
        throw Error(written.error());
    }
}

void set(Driver& driver, Arguments& arguments) {
    requireNotStarted(driver);
    const Directory storage = storageOf(driver);
    const Directory source = storage.exists(STATE_FILE) ? storage : Directory(FileSystem::defaultPackage());
    Value state = *parseJson(*source.read(STATE_FILE));
    // The packaged state is the bare record, and a saved one a list that holds it.
    if (!state.isArray()) {
        state = Value::array({state});
    }
    const std::string path = arguments.word();
    valueAt(state, path) = *parseJson(arguments.rest());
    if (const Result<void> written = storage.write(STATE_FILE, toJson(state)); !written) {
        throw Error(written.error());
    }
}

void saved(Driver& driver, Arguments& arguments) {
    Value state = *parseJson(*storageOf(driver).read(STATE_FILE));
    const std::string path = arguments.word();
    const Value& found = valueAt(state, path);
    const Value expected = *parseJson(arguments.rest());
    if (found != expected && (found.hasValue() || expected.hasValue())) {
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

void restart(Driver& driver, Arguments& arguments) {
    driver.relaunch({}, arguments.empty() ? 0 : arguments.amount());
}

constexpr Command COMMANDS[]{
    {"options OPTION...", "before the start: adds to the command line (--offline=false undoes)", options},
    {"given FILE", "before the start: takes this state file, found beside the script", given},
    {"set PATH JSON", "before the start: changes the player's state at a path such as a/0/b", set},
    {"saved PATH JSON", "fails unless the saved state has that value (null for none)", saved},
    {"restart [SECONDS]", "closes the game; it starts again that much later on the same data", restart},
};

} // namespace

std::span<const Command> stateCommands() {
    return COMMANDS;
}

} // namespace vavar::drive
