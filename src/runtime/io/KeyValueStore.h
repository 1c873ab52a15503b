#pragma once

#include "runtime/base/Value.h"

#include <filesystem>

namespace vavar {

/// A few named values that last from one run to the next, kept as a JSON file. A file that is
/// missing or damaged reads as empty; a damaged one is set aside by the first flush rather than
/// overwritten, as the saved state is. Get one from `FileSystem::store`.
class KeyValueStore {
public:
    explicit KeyValueStore(std::filesystem::path file);

    /// Absent if the key has no value.
    [[nodiscard]] const Value& get(std::string_view key) const { return _values[key]; }
    void set(std::string_view key, Value value) { _values.set(key, std::move(value)); }

    /// Writes the values to the disk. A failure is logged, and they stay in memory; so do they when
    /// a damaged file cannot be set aside.
    bool flush() const;

private:
    std::filesystem::path _file;
    Value _values = Value::object();
    /// A damaged file is still in its place.
    mutable bool _damaged = false;
};

} // namespace vavar
