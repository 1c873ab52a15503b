/*
 * Loads a JSON object on construction and writes it back whole on flush. A flag carries the news
 * of an unusable file from the one to the other, so that flush moves that file away before it
 * writes.
 */
#include "runtime/io/KeyValueStore.h"

#include "runtime/base/Json.h"
#include "runtime/base/Log.h"
#include "runtime/io/Files.h"

namespace vavar {

KeyValueStore::KeyValueStore(std::filesystem::path file) : _file(std::move(file)) {
    std::error_code error;
    if (!std::filesystem::exists(_file, error)) {
        return;
    }
    const Result<std::string> text = readFile(_file);
    Result<Value> stored = text ? parseJson(*text) : text.failure();
    if (stored && stored->isObject()) {
        _values = *std::move(stored);
        return;
    }
    // A file that cannot be read, parsed or used as an object ends here, with the values still an
    // empty object.
    _damaged = true;
    logWarning("KeyValueStore WARNING! {} is damaged ({}); it reads as empty", _file.string(),
               stored ? "it is not an object" : stored.error());
}

bool KeyValueStore::flush() const {
    if (_damaged) {
        if (const Result<void> kept = setAsideDamaged(_file); !kept) {
            logWarning("KeyValueStore WARNING! {} is not written: {}", _file.string(), kept.error());
            return false;
        }
        // Cleared only after the move, so a failed move is tried again by the next flush.
        _damaged = false;
    }
    const auto written = replaceFile(_file, toJson(_values));
    if (!written) {
        logWarning("{}", written.error());
    }
    return static_cast<bool>(written);
}

} // namespace vavar
