#pragma once

#include "runtime/io/Files.h"

#include <vector>

namespace vavar {

/// The files of a zip archive, unpacked in memory.
class ZipArchive {
public:
    struct Entry {
        std::string name;
        std::string bytes;
    };

    /// Refuses an archive that is damaged, or whose files together exceed the limit.
    static Result<ZipArchive> unpack(std::string_view bytes, std::size_t limit = LARGEST_FILE);
    /// The names of an archive's files, without the cost of unpacking them.
    static Result<std::vector<std::string>> listNames(std::string_view bytes);

    /// In the archive's order.
    [[nodiscard]] const std::vector<Entry>& entries() const { return _entries; }
    /// Null if there is no such file.
    [[nodiscard]] const Entry* find(std::string_view name) const;

private:
    std::vector<Entry> _entries;
};

} // namespace vavar
