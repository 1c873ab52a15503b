/*
 * Reads zip archives from memory through libzip. Both entry points first open the archive and
 * collect its table of contents; listing stops there, while unpacking goes on to inflate the files
 * into strings under one shared size limit. What they return is copied out, so it depends on
 * neither the archive handle nor the input bytes.
 */
#include "runtime/io/ZipArchive.h"

#include <fmt/core.h>
#include <zip.h>

#include <algorithm>
#include <memory>

namespace vavar {
namespace {

constexpr zip_int64_t MOST_ENTRIES = 10'000;

/// An archive whose table of contents has been read.
struct OpenArchive {
    // Freed with zip_discard, which closes the archive without writing anything.
    std::shared_ptr<zip_t> handle;
    std::vector<zip_stat_t> files;
};

Result<OpenArchive> openArchive(std::string_view bytes) {
    const Failure damaged{"Not a zip archive, or a damaged one"};
    // The 0 leaves the bytes with the caller: the library reads them in place, so they must
    // outlive the handle.
    zip_source_t* source = bytes.empty() ? nullptr : zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip_t* handle = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (!handle) {
        // Opening takes over the source only when it succeeds, so after a failure it is still ours
        // to free.
        zip_source_free(source);
        return damaged;
    }
    OpenArchive archive{{handle, zip_discard}};
    const zip_int64_t count = zip_get_num_entries(handle, 0);
    if (count > MOST_ENTRIES) {
        return Failure{"The zip archive has too many files"};
    }
    for (zip_int64_t index = 0; index < count; ++index) {
        if (zip_stat_index(handle, static_cast<zip_uint64_t>(index), 0, &archive.files.emplace_back()) != 0) {
            return damaged;
        }
    }
    return archive;
}

Result<std::string> readEntry(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    // Allocates the size that the archive states, so the caller must have checked it against a
    // limit.
    std::string bytes(entry.size, '\0');
    // Reading on past the stated size is what makes the library compare the checksum.
    char surplus = 0;
    // The second read must give exactly 0: 1 means more data than stated, and a negative result an
    // error such as a wrong checksum.
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &surplus, 1) != 0) {
        return Failure{fmt::format("The zip archive's file '{}' is damaged", entry.name)};
    }
    return bytes;
}

} // namespace

Result<ZipArchive> ZipArchive::unpack(std::string_view bytes, std::size_t limit) {
    const auto archive = openArchive(bytes);
    if (!archive) {
        return archive.failure();
    }
    ZipArchive unpacked;
    for (const zip_stat_t& file : archive->files) {
        if (file.size > limit) {
            return Failure{"The zip archive is too large"};
        }
        // The limit becomes what is left for the files that follow. With 100, a file of 60 leaves
        // 40, and a next one of 50 is refused. The check above keeps the subtraction from wrapping
        // round.
        limit -= file.size;
        auto content = readEntry(archive->handle.get(), file);
        if (!content) {
            return content.failure();
        }
        unpacked._entries.push_back({file.name, std::move(*content)});
    }
    return unpacked;
}

Result<std::vector<std::string>> ZipArchive::listNames(std::string_view bytes) {
    const auto archive = openArchive(bytes);
    if (!archive) {
        return archive.failure();
    }
    std::vector<std::string> names;
    for (const zip_stat_t& file : archive->files) {
        names.emplace_back(file.name);
    }
    return names;
}

const ZipArchive::Entry* ZipArchive::find(std::string_view name) const {
    // Names must match exactly, and the first of two equal ones wins. The pointer leads into this
    // archive's own entries, so it is good only as long as they are.
    const auto found = std::ranges::find(_entries, name, &Entry::name);
    return found == _entries.end() ? nullptr : &*found;
}

} // namespace vavar
