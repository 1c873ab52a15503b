/*
 * Has zlib and libzip write to a file in a temporary folder, and returns the bytes of that file.
 */
#include "support/io/Packing.h"

#include "support/Folders.h"

#include <zip.h>
#include <zlib.h>

namespace vavar {

std::string gzipOf(std::string_view bytes) {
    const TemporaryFolder folder;
    gzFile file = gzopen((folder.path() / "packed").c_str(), "wb");
    gzwrite(file, bytes.data(), static_cast<unsigned>(bytes.size()));
    // Writes out what is still buffered and the gzip trailer, so it has to precede the read.
    gzclose(file);
    return folder.read("packed");
}

std::string zipOf(const std::vector<ZipArchive::Entry>& entries) {
    const TemporaryFolder folder;
    zip_t* archive = zip_open((folder.path() / "packed").c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    }
    // The sources only refer to the entries' bytes, which are read and compressed here.
    zip_close(archive);
    return folder.read("packed");
}

} // namespace vavar
