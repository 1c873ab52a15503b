#include "mobile/StateFile.h"

#include "runtime/base/Threads.h"

#include "gamePlatform/data/user/SavedState.h"
#include "runtime/base/Log.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Files.h"

namespace vavar {

namespace {

Result<std::string> readState(const Directory& folder, std::string_view address) {
    Result<std::string> text = folder.read(address);
    if (!text) {
        return text;
    }
    const Result<void> state = checkSavedState(*text);
    return state ? text : state.failure();
}

/// Anything in the file's place, whether it can be read or not: a directory or a link left there
/// must be set aside as a damaged file is, or no save would ever take its place.
bool isOccupied(const Directory& folder, std::string_view address) {
    const Result<std::filesystem::path> path = folder.resolve(address);
    std::error_code error;
    return path && std::filesystem::symlink_status(*path, error).type() != std::filesystem::file_type::not_found;
}

/// A run that could not save over what is there would play on and keep nothing, without a word.
void setAside(const std::filesystem::path& path) {
    if (const Result<void> kept = setAsideDamaged(path); !kept) {
        throw FatalError(fmt::format("Cannot keep the game's data in {}: {}", path.string(), kept.error()));
    }
}

/// No save could go under a file, or under a link to nothing, that stands where a folder of the
/// state should be: that is set aside as well. A link to a folder is left as it is.
void clearTheFoldersOf(const Directory& storage, std::string_view address) {
    namespace fs = std::filesystem;
    const Result<fs::path> path = storage.resolve(address);
    if (!path) {
        return;
    }
    fs::path folder = storage.root();
    for (const fs::path& step : path->lexically_relative(storage.root()).parent_path()) {
        folder /= step;
        std::error_code error;
        if (fs::symlink_status(folder, error).type() == fs::file_type::not_found) {
            return;
        }
        if (!fs::is_directory(folder, error)) {
            logWarning("StateFile ERROR! {} is no folder; starting from the default state", folder.string());
            setAside(folder);
            return;
        }
    }
}

/// Logs a failure.
bool succeeded(const Result<void>& step) {
    if (!step) {
        logError("StateFile ERROR! The player was not saved: {}", step.error());
    }
    return static_cast<bool>(step);
}

} // namespace

std::string StateFile::load() {
    finishSaving();
    const Directory& storage = FileSystem::current().storage();
    clearTheFoldersOf(storage, _address);
    if (isOccupied(storage, _address)) {
        Result<std::string> text = readState(storage, _address);
        if (text) {
            return *std::move(text);
        }
        logWarning("StateFile ERROR! {} is damaged ({}); starting from the default state", _address, text.error());
        setAside(*storage.resolve(_address));
    }
    return startAfresh();
}

void StateFile::save(const Value& player) {
    write(formatSavedState(player));
}

bool StateFile::finishSaving() {
    if (_lastWrite.valid()) {
        _lastWriteSucceeded = _lastWrite.get();
    }
    return _lastWriteSucceeded;
}

std::string StateFile::startAfresh() {
    Result<std::string> text = readState(FileSystem::current().package(), _address);
    if (!text) {
        throw FatalError(fmt::format("Cannot use the packaged {}: {}", _address, text.error()));
    }
    write(*text);
    return *std::move(text);
}

void StateFile::write(std::string text) {
    auto job = [earlier = std::move(_lastWrite), storage = FileSystem::current().storage(), address = _address,
                text = std::move(text)]() mutable {
        if (earlier.valid()) {
            earlier.get();
        }
        return succeeded(storage.write(address, text));
    };
    if (_writing == Writing::inBackground) {
        // Not on the shared pool: the player's write must not queue behind the answers being read.
        _lastWrite = startOnThreadOfItsOwn(std::move(job));
    } else {
        _lastWriteSucceeded = job();
    }
}

} // namespace vavar
