/*
 * Mirrors the built package in another folder through symbolic links, so that single files can be
 * replaced or left out there while the built ones stay as they are. The folder is linked first and
 * then changed file by file.
 */
#include "drive/LinkedPackage.h"

#include "runtime/io/FileSystem.h"

namespace vavar::drive {

namespace fs = std::filesystem;

void linkPackage(const fs::path& folder) {
    const Directory built(FileSystem::defaultPackage());
    const Directory package(folder);
    for (const std::string& address : built.list()) {
        const fs::path link = *package.resolve(address);
        fs::create_directories(link.parent_path());
        // A symbolic link cannot be created over an existing entry, so whatever an earlier run
        // left here has to go first.
        fs::remove(link);
        fs::create_symlink(*built.resolve(address), link);
    }
}

void replaceInPackage(const fs::path& folder, std::string_view address, const std::optional<std::string>& bytes) {
    const Directory package(folder);
    // The link goes before the write, since writing through it would change the built package's
    // own file.
    fs::remove(*package.resolve(address));
    if (!bytes) {
        return;
    }
    if (const Result<void> written = package.write(address, *bytes); !written) {
        throw Error(written.error());
    }
}

} // namespace vavar::drive
