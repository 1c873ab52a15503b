#include "runtime/io/KeyValueStore.h"

#include "runtime/base/Json.h"
#include "runtime/base/Log.h"
#include "runtime/io/Files.h"

namespace vavar {

KeyValueStore::KeyValueStore(std::filesystem::path file) : _file(std::move(file)) {
    if (const auto text = readFile(_file)) {
        if (auto stored = parseJson(*text); stored && stored->isObject()) {
            _values = std::move(*stored);
        }
    }
}

bool KeyValueStore::flush() const {
    const auto written = replaceFile(_file, toJson(_values));
    if (!written) {
        logWarning("{}", written.error());
    }
    return static_cast<bool>(written);
}

} // namespace vavar
