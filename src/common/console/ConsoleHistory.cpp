/*
 * Keeps the entered lines in memory and writes the list to the "console" store on each add().
 * Without an installed file system the history lasts only as long as the object.
 */
#include "common/console/ConsoleHistory.h"

#include "runtime/io/FileSystem.h"

#include <algorithm>

namespace vavar {
namespace {

constexpr std::string_view KEY = "history";

KeyValueStore* findStore() {
    FileSystem* files = FileSystem::installed();
    return files ? &files->store("console") : nullptr;
}

} // namespace

ConsoleHistory::ConsoleHistory() {
    if (const KeyValueStore* store = findStore()) {
        for (const Value& line : store->get(KEY).items()) {
            _lines.push_back(line.toString());
        }
    }
}

void ConsoleHistory::add(const std::string& line) {
    // An earlier copy is erased first, so a repeated line moves to the front.
    std::erase(_lines, line);
    _lines.insert(_lines.begin(), line);
    _position = NOWHERE;
    if (KeyValueStore* store = findStore()) {
        store->set(KEY, ValueArray(_lines.begin(), _lines.end()));
        store->flush();
    }
}

std::optional<std::string> ConsoleHistory::step(int distance) {
    if (_lines.empty()) {
        return std::nullopt;
    }
    // From NOWHERE, a step of 1 gives -1 + 1 = 0, the newest line; a step of -1 from there stays
    // at 0.
    _position = std::clamp(_position + distance, 0, static_cast<int>(_lines.size()) - 1);
    return _lines[static_cast<std::size_t>(_position)];
}

} // namespace vavar
